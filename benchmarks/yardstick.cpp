/*
 * Makes the synthetic surface for the benchmarks, as plain heights or as a matrix field filled
 * from them, and times one sum over those heights as a unit to hold other cases against.
 */
#include "benchmarks/yardstick.h"

#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numeric>
#include <random>

namespace zr::bench {

std::vector<double> SurfaceHeights(int size)
{
    // The fixed seed gives the same heights at each call with the same size. The noise is drawn
    // row by row, so a small surface is not a corner of a larger one.
    std::mt19937 random(1);
    std::normal_distribution noise(0.0, 300.0);
    std::vector<double> heights;
    heights.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double relief = 4000 * std::sin(x / 20.0) * std::sin(y / 20.0);
            heights.push_back(std::round(30000 + 5 * x + 3 * y + relief + noise(random)));
        }
    }
    return heights;
}

IH<IZRDataField> SurfaceField(int size)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    // The side is kept in 16 bits, so the size must not exceed 65535.
    const auto side = static_cast<std::uint16_t>(size);
    const TSPMMatrixMinInfo info{
        side, side, MakeAxisInfo("X", "nm", 10), MakeAxisInfo("Y", "nm", 10), MakeAxisInfo("Z", "nm"), dt4r};
    TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(dataSet, "Topography", "Topography", info);
    const std::vector<double> heights = SurfaceHeights(size);
    // Row y starts at sample side * y: for 1024, row 2 is samples 2048 to 3071.
    for (int y = 0; y < size; ++y)
        matrix->WriteRow(y, std::span(heights).subspan(std::size_t{side} * y, side));
    return matrix->GetField();
}

namespace {

/// The unit of the other cases: one plain pass over the samples, of the small and of the large matrix.
void Pass(benchmark::State& state)
{
    const std::vector<double> heights = SurfaceHeights(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::accumulate(heights.begin(), heights.end(), 0.0));
}
BENCHMARK(Pass)->Arg(1024)->Arg(4096);

} // namespace

} // namespace zr::bench
