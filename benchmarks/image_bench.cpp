#include "benchmarks/yardstick.h"
#include "platform/widgets/matrix_image.h"
#include "platform/widgets/stripy_line.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace zr::bench {

namespace {

/// One step of dragging a line over a smoothly scaled image a little larger than its matrix: the picture is
/// composed anew and painted.
void Overlay(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    TGQMatrixImage image;
    image.SetTitle("Overlay");
    image.LeftAxis().SetTitle("Y, µm");
    image.BottomAxis().SetTitle("X, µm");
    image.SetBilinearInterpolation(true);
    image.SetNewData(SurfaceHeights(size), size, size);
    image.resize(QSize(size + 16, size + 16).grownBy(image.Surround()));

    TDPoint end{size - 10.0, 0};
    image.OnDrawBuffer = [&](QPainter& painter) {
        DrawStripyLine(painter, image.DataToPixel({10, 10}), image.DataToPixel(end));
    };
    QImage screen(image.size(), QImage::Format_RGB32);
    image.render(&screen);
    for (auto _ : state) {
        end.y = end.y + 1 < size ? end.y + 1 : 0;
        image.Redraw();
        image.render(&screen, {}, {}, {});
    }
}
BENCHMARK(Overlay)->Arg(1024);

} // namespace

} // namespace zr::bench
