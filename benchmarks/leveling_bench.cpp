/*
 * Times the plane and the paraboloid fit on the same synthetic surface, which is built before the
 * loop so that only the fit is measured.
 */
#include "benchmarks/yardstick.h"
#include "processing/leveling/core/leveling_fits.h"

#include <benchmark/benchmark.h>

namespace zr::bench {
namespace {

template <auto Fit>
void Level(benchmark::State& state)
{
    TPZRMatrixData matrix(SurfaceField(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(Fit(matrix, {}));
}
BENCHMARK(Level<leveling::FitPlane>)->Name("LevelPlane")->Arg(1024);
BENCHMARK(Level<leveling::FitParaboloid>)->Name("LevelParaboloid")->Arg(1024);

} // namespace
} // namespace zr::bench
