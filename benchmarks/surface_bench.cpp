/*
 * Times OpenGL frames of the benchmark surface: a still 3D view, a lit top view, a window whose
 * camera is dragged, and an immediate-mode drawing to compare the first with. The cases without a
 * window hand a renderer and a paint callback to TimeFrames, which owns the context. Where OpenGL
 * gives no picture, the case is skipped with an error.
 */
#include "benchmarks/yardstick.h"
#include "platform/widgets/opengl.h"
#include "platform/widgets/opengl_panel.h"
#include "tests/support/test_bed.h"
#include "view3d/core/matrix_render.h"
#include "view3d/scene/gl.h"

#include <benchmark/benchmark.h>

namespace zr::bench {

namespace {

using namespace view3d;

constexpr QSize WindowSize{431, 430};

// The renderer's GL setup runs from the context's init callback, so callers can give it data or
// settings before any context exists.
void TimeFrames(benchmark::State& state, QSize size, TMatrix3DRender& render, const std::function<void()>& paint)
{
    TGQOpenGL context;
    context.Resize(size);
    context.OnInit = [&] { render.InitGL(); };
    context.OnPaint = paint;
    // This picture is made before the loop, so work done only for the first one is not measured.
    // If it is null, the error makes the loop run zero times and no return is needed.
    if (context.Render().isNull())
        state.SkipWithError("OpenGL is not available");
    for (auto _ : state)
        benchmark::DoNotOptimize(context.Render());
}

/// One still frame of a 3D window.
void Surface(benchmark::State& state)
{
    const TView3DSettings settings;
    TMatrix3DRender render;
    render.SetData(SurfaceField(static_cast<int>(state.range(0))), &settings);
    TimeFrames(state, WindowSize, render, [&] { render.Paint(); });
}
BENCHMARK(Surface)->Arg(1024);

/// The frame of a lit 2D view.
void LitTopView(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const TView3DSettings settings{.CameraTilt = 90,
                                   .CameraOrientation = 270,
                                   .CameraDistance = 1,
                                   .PerspectiveProjection = false,
                                   .DrawAxis = false};
    TMatrix3DRender render;
    render.SetData(SurfaceField(size), &settings);
    // The frame has as many pixels each way as the matrix has samples.
    TimeFrames(state, {size, size}, render, [&] { render.Paint(); });
}
BENCHMARK(LitTopView)->Arg(1024);

/// One frame of a 3D window while the camera is dragged, from the mouse's move to the painted picture.
void Frame3DMoving(benchmark::State& state)
{
    test::TTestBed bed({"zrplt", "zrv3d"});
    IZRDataField* field = SurfaceField(static_cast<int>(state.range(0)))->CopyTo(bed.NewDataSet());
    bed.Host().SetActiveDataField(field);
    bed.Trigger("View/View 3D");
    test::Settle();
    auto& panel = bed.Find<TOpenGLPanel>("OpenGL", &bed.ActiveWindow());
    if (panel.Picture().isNull())
        state.SkipWithError("OpenGL is not available");
    const QPoint start(100, 100);
    test::MousePress(panel, start);
    int offset = 0;
    for (auto _ : state) {
        // Each move goes to a new place: (101, 100), (102, 101) and so on to (119, 109), then back
        // to the start at (100, 100).
        offset = (offset + 1) % 20;
        test::MouseMove(panel, start + QPoint(offset, offset / 2), Qt::LeftButton);
        benchmark::DoNotOptimize(panel.Picture());
    }
    test::MouseRelease(panel, start);
}
BENCHMARK(Frame3DMoving)->Arg(4096)->Unit(benchmark::kMillisecond);

void DrawPlainTriangles(const std::vector<double>& heights, int size)
{
    const auto node = [&](int x, int y) {
        return QVector3D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(heights[y * size + x]));
    };
    QVector3D normal;
    const auto drawTriangle = [&normal](QVector3D a, QVector3D b, QVector3D c) {
        // The normal is blended with that of the triangle before and made a unit vector again.
        // Both kinds of triangle below have a cross product with z = 1, so the sum cannot vanish
        // before the division.
        normal += QVector3D::crossProduct(b - a, c - b);
        normal /= normal.length();
        glBegin(GL_POLYGON);
        glNormal3f(normal.x(), normal.y(), normal.z());
        for (const QVector3D corner : {a, b, c}) {
            glColor3ub(0, 0, 0);
            glVertex3f(corner.x(), corner.y(), corner.z());
        }
        glEnd();
    };
    for (int y = 0; y + 1 < size; ++y) {
        for (int x = 0; x + 1 < size; ++x) {
            drawTriangle(node(x, y + 1), node(x, y), node(x + 1, y));
            drawTriangle(node(x, y + 1), node(x + 1, y), node(x + 1, y + 1));
        }
    }
}

/// The yardstick for `Surface`: the same triangles under the same camera and light, with a `glBegin` each.
void PlainSurface(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const std::vector<double> heights = SurfaceHeights(size);
    const auto [lowest, highest] = std::ranges::minmax(heights);
    const TView3DSettings settings;
    TMatrix3DRender render;
    // No data is set: the renderer lends only its camera and light, and the callback below draws
    // the triangles itself.
    render.SetSettings(settings);

    TimeFrames(state, WindowSize, render, [&, range = TRange{lowest, highest}] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(settings.PerspectiveAngle, 1.0 * WindowSize.width() / WindowSize.height(), 0.1, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(0, 0, -0.1);
        render.FCamera.LookAt();
        glEnable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        render.FLight.Enable();
        render.FLight.Apply();
        // These apply from the last to the first: heights are centred on zero, then scaled to a
        // span of SurfaceScale, while the grid shrinks to a unit square, y flipped, around the
        // origin. For 1024 nodes x runs from -0.5 to about 0.499.
        glTranslated(-0.5, 0.5, 0);
        glScaled(1.0 / size, -1.0 / size, settings.SurfaceScale / range.Span());
        glTranslated(0, 0, -(range.Min + range.Max) / 2);
        DrawPlainTriangles(heights, size);
    });
}
BENCHMARK(PlainSurface)->Arg(1024);

} // namespace

} // namespace zr::bench
