/*
 * Runs the 2D view of a height matrix in a test bed and checks the lit picture that its image
 * widget shows. One test compares the brightness of two opposite slopes. The others scroll and
 * zoom a matrix larger than the window and compare the pixels grabbed from the screen: first with
 * the picture made for export, then between a renderer that is given the whole field and one that
 * is given parts. `OnScreen` does the grabbing, and has to wait until the widget has no parts left
 * to paint. The comparisons are exact, so a single differing pixel fails them.
 */
#include "api/view2d.h"
#include "framework/core/class_base.h"
#include "platform/widgets/matrix_image.h"
#include "tests/support/test_bed.h"
#include "view3d/core/matrix_render.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace zr::view3d {
namespace {

using namespace zr::test;

TEST(LitView2D, ShadesTheSlopeThatFacesAwayFromTheLight)
{
    TTestBed bed({"zrplt", "zrv2d", "zrv3d"});
    bed.Service<IView2DServiceObject>().ShowView(bed.AddMatrix({65, 65, [](int x, int) { return -std::abs(x - 32); }}));
    Settle();
    auto* image = bed.ActiveWindow().findChild<TGQMatrixImage*>();
    ASSERT_TRUE(image);
    const QImage picture = image->SaveToBitmap();
    // Both columns are of one height, and the light comes from the lower left.
    const auto level = [&](double column) { return qGray(picture.pixel(image->DataToPixel({column, 32}))); };
    // Columns 24 and 40 both have the height -8, so a gap of more than 20 grey levels comes from
    // the shading and not from the palette.
    EXPECT_GT(level(24), level(40) + 20);
}

/// What the screen shows of `image`, and the widget's part that that is.
std::pair<QImage, QRect> OnScreen(TGQMatrixImage& image)
{
    // A large lit picture comes in parts, a paint at a time.
    EXPECT_TRUE(WaitFor([&image] {
        Settle();
        return !image.HasPartsToCome();
    }));
    // In the widget's own coordinates; scrolled parts outside the window are left out.
    const QRect shown = image.visibleRegion().boundingRect();
    QWidget* top = image.window();
    // `grabWindow` counts from the corner of the window it is given, so the widget's position is
    // carried over to the top window.
    const QPoint at = top->mapFromGlobal(image.mapToGlobal(shown.topLeft()));
    const QImage screen =
        top->screen()->grabWindow(top->winId(), at.x(), at.y(), shown.width(), shown.height()).toImage();
    // QImage's comparison takes the format into account, so the grab gets a fixed one.
    return {screen.convertToFormat(QImage::Format_RGB32), shown};
}

TEST(LitView2D, ShowsWhatTheWholePictureHasWhereverItIsScrolledAndZoomed)
{
    TTestBed bed({"zrplt", "zrv2d", "zrv3d"});
    const auto relief = [](int x, int y) { return 40 * std::sin(x / 9.0) * std::cos(y / 13.0) + x * 0.05; };
    bed.Service<IView2DServiceObject>().ShowView(bed.AddMatrix({1500, 1300, relief}));
    auto& area = bed.Find<QMdiArea>("WindowArea");
    auto* image = bed.ActiveWindow().findChild<TGQMatrixImage*>();
    ASSERT_TRUE(image);

    // The button toggles, so it is clicked once, on the way from lit to unlit; the order of the
    // two values matters.
    for (const bool lit : {true, false}) {
        if (!lit)
            bed.Find<QAbstractButton>("CBLightEnabled").click();
        for (const char* zoom : {"100%", "50%", "75%", "150%"}) {
            bed.Trigger(QString("View/Zoom/") + zoom);
            for (const double along : {0.0, 0.6, 1.0}) {
                // The maximum is read after each zoom, as the range changes with it. With a
                // maximum of 1000 the three stops are 0, 600 and 1000.
                area.horizontalScrollBar()->setValue(static_cast<int>(along * area.horizontalScrollBar()->maximum()));
                area.verticalScrollBar()->setValue(static_cast<int>(along * area.verticalScrollBar()->maximum()));
                const auto [screen, shown] = OnScreen(*image);
                ASSERT_FALSE(shown.isEmpty());
                // The whole picture, as exports get it, made anew for all of the widget.
                image->Recolor();
                const QImage whole = image->SaveToBitmap();
                // With equal sizes a widget pixel is a picture pixel, and `shown` can cut its part
                // out of the whole picture.
                ASSERT_EQ(whole.size(), image->size());
                EXPECT_EQ(screen, whole.copy(shown)) << lit << ' ' << zoom << ' ' << along;
            }
        }
    }
}

/// The renderer, which takes the whole field, as the 3D view does, where `Whole` is set, and else a part at a time.
struct TWholeOrParts final : TPlainClass, IMatrix3DRender {
    // The flag is held by reference, so the test can switch a renderer that the view has already
    // made. The variable has to outlive the renderer.
    TWholeOrParts(IZRFactoryClass*, const bool& whole) : Whole(whole) {}

    void InitGL() override { Inner.InitGL(); }
    bool SetData(IZRDataField* field, const TView3DSettings* settings) override
    {
        return Inner.SetData(field, settings);
    }
    bool SetPartData(IZRDataField* field, const TView3DSettings* settings) override
    {
        // The one call that differs; the others go straight to the inner renderer, so both ways
        // share its settings and painting.
        return Whole ? Inner.SetData(field, settings) : Inner.SetPartData(field, settings);
    }
    bool SetSkin(IZRDataField* changedField) override { return Inner.SetSkin(changedField); }
    void SetSettings(const TView3DSettings& settings) override { Inner.SetSettings(settings); }
    TView3DSettings GetSettings() override { return Inner.GetSettings(); }
    void Paint() override { Inner.Paint(); }
    void Resize(int width, int height) override { Inner.Resize(width, height); }
    void PaintNodes(int step, const TRect& part) override { Inner.PaintNodes(step, part); }

    TMatrix3DRender Inner;
    const bool& Whole;
};

TEST(LitView2D, ShowsFromPartsWhatTheWholeFieldShows)
{
    TTestBed bed({"zrplt", "zrv2d"});
    bool whole = false;
    // Registered under the renderer's factory name before the view is shown, in a bed that does
    // not load `zrv3d`.
    TZRFactoryClass<TWholeOrParts> renderers(IMatrix3DRender::FactoryName, whole);
    bed.Host().Factories()->Register(&renderers);
    // Gentle waves over one deep pit keep the slopes small, so that a normal follows those before it for long, and
    // the colours bright.
    const auto relief = [](int x, int y) { return std::sin(x / 9.0) * std::cos(y / 13.0) - (x == 9 && y == 9) * 300; };
    IZRDataField* field = bed.AddMatrix({1500, 1300, relief});
    bed.Service<IView2DServiceObject>().ShowView(field);
    auto& area = bed.Find<QMdiArea>("WindowArea");
    auto* image = bed.ActiveWindow().findChild<TGQMatrixImage*>();
    ASSERT_TRUE(image);
    ASSERT_TRUE(bed.Find<QAbstractButton>("CBLightEnabled").isChecked());

    for (const bool leftTop : {false, true}) {
        if (leftTop)
            bed.Find<QAbstractButton>("chkLeftTopAxis").click();
        for (const char* zoom : {"100%", "200%"}) {
            bed.Trigger(QString("View/Zoom/") + zoom);
            for (const double along : {0.5, 1.0}) {
                area.horizontalScrollBar()->setValue(static_cast<int>(along * area.horizontalScrollBar()->maximum()));
                area.verticalScrollBar()->setValue(static_cast<int>(along * area.verticalScrollBar()->maximum()));
                std::array<QImage, 2> shown;
                for (const bool way : {true, false}) {
                    // Set before `DataChanged`, since the flag is read when the field is handed
                    // over. The whole field's picture goes to `shown[0]`, that of the parts to
                    // `shown[1]`.
                    whole = way;
                    // The renderer takes the field again.
                    field->DataChanged();
                    shown[way ? 0 : 1] = OnScreen(*image).first;
                }
                // Two null images would compare equal and prove nothing.
                ASSERT_FALSE(shown[0].isNull());
                EXPECT_EQ(shown[0], shown[1]) << leftTop << ' ' << zoom << ' ' << along;
            }
        }
    }
}

} // namespace
} // namespace zr::view3d
