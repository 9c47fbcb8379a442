/*
 * Times the height distribution, the angle distribution and the scatter picture over a whole
 * matrix, each through one shared driver that builds the surface once, before the timed loop.
 */
#include "analysis/compare/core/point_pairs.h"
#include "analysis/histogram/core/angle_distribution.h"
#include "analysis/histogram/core/height_distribution.h"
#include "benchmarks/yardstick.h"

#include <benchmark/benchmark.h>

namespace zr::bench {
namespace {

// `work` must return a value: `DoNotOptimize` takes it, so that the compiler can't drop the
// computation. At size 1024 the rectangle runs from 0 to 1023 both ways, since `TRect` includes
// both ends.
template <class Work>
void TimeOnSurface(benchmark::State& state, Work work)
{
    const auto size = static_cast<int>(state.range(0));
    const TPZRMatrixData matrix(SurfaceField(size));
    for (auto _ : state)
        benchmark::DoNotOptimize(work(*matrix, TRect::OfSize(size, size)));
}

void Heights(benchmark::State& state)
{
    TimeOnSurface(state, [](auto& matrix, TRect all) { return histogram::CalcHeightDistribution(matrix, all, 100); });
}
BENCHMARK(Heights)->Arg(1024);

void Angles(benchmark::State& state)
{
    TimeOnSurface(state, [](auto& matrix, TRect all) { return histogram::CalcAngularDistribution(matrix, all, {}); });
}
BENCHMARK(Angles)->Arg(1024);

/// From the two images to the picture, in the derivative mode, which scatters the points widely.
void Scatter(benchmark::State& state)
{
    // One field stands for both images, so no second surface is built.
    TimeOnSurface(state, [](auto& matrix, TRect all) {
        return compare::DrawScatter({matrix.GetField(), matrix.GetField(), {.Area = all, .Absolute = false}},
                                    {600, 500});
    });
}
BENCHMARK(Scatter)->Arg(1024);

} // namespace
} // namespace zr::bench
