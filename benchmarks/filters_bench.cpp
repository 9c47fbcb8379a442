/*
 * Times the median and pulse filters beside their plain counterparts, with the same heights,
 * windows and driver, so that the figures compare directly.
 */
#include "benchmarks/yardstick.h"
#include "processing/filters/core/filter_cores.h"
#include "processing/filters/tests/plain_filters.h"

#include <benchmark/benchmark.h>

namespace zr::bench {
namespace {

using namespace filters;

// Shared by both pulse cases, which would otherwise time different work.
constexpr int RunLength = 7;

/// The arguments are the sizes of the matrix and of the window.
template <class Filter>
void TimeFilter(benchmark::State& state, Filter filter)
{
    const auto size = static_cast<int>(state.range(0));
    const auto window = static_cast<int>(state.range(1));
    const std::vector<double> heights = SurfaceHeights(size);
    // The conversion cuts fractions off toward zero: 12.7 becomes 12. The source is const, so each
    // pass filters the same input, not the last pass's result.
    const std::vector<std::int32_t> source(heights.begin(), heights.end());
    std::vector<std::int32_t> destination(source.size());
    const TFilterTask task{size, size, window, window, TRect::OfSize(size, size), 0, source, destination};
    TFilterProgress progress;
    for (auto _ : state) {
        filter(progress, task);
        benchmark::DoNotOptimize(destination.data());
    }
}

void Median(benchmark::State& state)
{
    TimeFilter(state, MedianFilterCore);
}

void PlainMedian(benchmark::State& state)
{
    // The qualifier picks the filter, as this benchmark has the same name; the progress goes
    // unused.
    TimeFilter(state, [](auto&, auto& task) { filters::PlainMedian(task); });
}

void Pulse(benchmark::State& state)
{
    TimeFilter(state, [](auto& progress, auto& task) { PulseFilterCore(progress, task, RunLength); });
}

void PlainPulse(benchmark::State& state)
{
    TimeFilter(state, [](auto&, auto& task) { filters::PlainPulse(task, RunLength); });
}

// Four runs, one per window size; keep the list equal to the plain one's.
BENCHMARK(Median)->ArgsProduct({{1024}, {3, 5, 11, 21}});
BENCHMARK(PlainMedian)->ArgsProduct({{1024}, {3, 5, 11, 21}});
BENCHMARK(Pulse)->Args({1024, 11});
BENCHMARK(PlainPulse)->Args({1024, 11});

} // namespace
} // namespace zr::bench
