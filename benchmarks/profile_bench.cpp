/*
 * Times the profile window in use: a line dragged over a 2D view, a long table opened and closed,
 * and a marker stepped along its curve. Each case builds a test bed with the modules it names,
 * then repeats one user step. Reading a pixel of the chart ends the step, so that painting is part
 * of the time.
 */
#include "api/view1d.h"
#include "api/view2d.h"
#include "benchmarks/yardstick.h"
#include "platform/widgets/chart.h"
#include "platform/widgets/edit.h"
#include "tests/support/test_bed.h"

#include <QAbstractButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <numeric>

namespace zr::bench {
namespace {

/// One step of dragging a diagonal under three smoothed lines, from the change handler to the painted chart.
void ProfileDrag(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    test::TTestBed bed({"zrv2d", "zrcs"});
    IZRDataField* field = SurfaceField(size)->CopyTo(bed.NewDataSet());
    bed.Service<IView2DServiceObject>().ShowView(field);
    bed.Trigger("View/Profile");
    for (int line = 0; line < 3; ++line) {
        // The window opens with one line, so the button adds only the second and the third; the
        // filter is set after each.
        if (line > 0)
            bed.Find<QAbstractButton>("SBLineAdd").click();
        bed.Find<TGQEdit>("EDFilter").SetValue(5);
    }
    test::Settle();

    auto& chart = bed.Find<TGQChart>("IMCrossSection");
    const auto& view = dynamic_cast<IView2D&>(*field->Objects().Find(IView2D::ObjectName));
    const TSelChangeEvent changed = view.GetChangeHandler(TSelectionType::Line);
    int step = 0;
    for (auto _ : state) {
        // The end node moves at each step, so no two successive calls pass the same line: for 1024
        // samples its y goes 1022, 1021 and so on to 1008, then 1023.
        const TSelPoints nodes{{0, 0}, {size - 1.0, size - 1.0 - ++step % 16}};
        changed(TSelectionType::Line, &nodes, TSelChangeState::Dragging);
        benchmark::DoNotOptimize(chart.PixelColor({}));
    }
}
BENCHMARK(ProfileDrag)->Arg(1024);

IZRDataField* AddLongTable(test::TTestBed& bed)
{
    // The 1000 by 1000 heights, taken as one column, make the million rows.
    const std::vector<double> heights = SurfaceHeights(1000);
    std::vector<double> distances(heights.size());
    std::iota(distances.begin(), distances.end(), 0);
    return bed.AddTable("Curve", {{"X", "nm", distances}, {"Z", "nm", heights}});
}

/// Opening, painting and closing the window of a table of a million rows.
void ProfileOpenTable(benchmark::State& state)
{
    test::TTestBed bed({"zrcs"});
    IZRDataField* table = AddLongTable(bed);
    for (auto _ : state) {
        bed.Service<IView1DServiceObject>().ShowTable(table);
        benchmark::DoNotOptimize(bed.Find<TGQChart>("IMCrossSection").PixelColor({}));
        bed.Close(bed.ActiveWindow());
    }
}
BENCHMARK(ProfileOpenTable);

/// One step of a marker on that table, to the painted chart.
void ProfileStepMarker(benchmark::State& state)
{
    test::TTestBed bed({"zrcs"});
    bed.Service<IView1DServiceObject>().ShowTable(AddLongTable(bed));
    auto& chart = bed.Find<TGQChart>("IMCrossSection");
    for (auto _ : state) {
        QTest::keyClick(&chart, Qt::Key_Right);
        benchmark::DoNotOptimize(chart.PixelColor({}));
    }
}
BENCHMARK(ProfileStepMarker);

} // namespace
} // namespace zr::bench
