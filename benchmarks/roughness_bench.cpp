/*
 * Times the roughness statistics of a 1024 by 1024 benchmark surface, whose matrix is built once,
 * outside the measured loop.
 */
#include "benchmarks/yardstick.h"
#include "framework/core/roughness.h"
#include "platform/data/matrix_data.h"

#include <benchmark/benchmark.h>

namespace zr::bench {
namespace {

void Roughness(benchmark::State& state)
{
    const TPZRMatrixData matrix(SurfaceField(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcRoughnessStats(matrix));
}
BENCHMARK(Roughness)->Arg(1024);

} // namespace
} // namespace zr::bench
