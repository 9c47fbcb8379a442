#include "platform/widgets/chart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace zr::bench {
namespace {

/// One repaint of a chart with a long, noisy curve.
void Chart(benchmark::State& state)
{
    std::mt19937 random(1);
    std::normal_distribution noise(0.0, 1.0);
    std::vector<TDPoint> points;
    for (int i = 0; i < state.range(0); ++i)
        points.push_back({i * 0.01, std::sin(i * 2e-5) + noise(random)});

    TGQChart chart;
    chart.resize(800, 400);
    chart.AddSeries().SetPoints(std::move(points));
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart.SaveToBitmap());
    }
}
BENCHMARK(Chart)->Arg(1000000);

} // namespace
} // namespace zr::bench
