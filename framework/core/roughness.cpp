/*
 * Gathers the roughness figures in two passes, because deviations can be summed only once the mean
 * of all values is known. A matrix is read row by row through one buffer, twice; a plain list of
 * values goes through the same accumulator as a single run. Each pass sums the raw run first and
 * filters it only if the result is not finite.
 */
#include "framework/core/roughness.h"

#include "framework/core/holders.h"
#include "platform/data/matrix_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace zr {

namespace {

double SumFrom(std::span<const double> values, double origin)
{
    double sum = 0;
#pragma omp simd reduction(+ : sum) simdlen(8)
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += values[i] - origin;
    return sum;
}

} // namespace

std::span<const double> TRoughnessSums::FiniteOf(std::span<const double> run)
{
    // The returned span points into `FFinite`, so it holds only until the next call. Reusing the
    // vector saves an allocation for each run.
    FFinite.clear();
    std::ranges::copy_if(run, std::back_inserter(FFinite), [](double value) { return std::isfinite(value); });
    return FFinite;
}

void TRoughnessSums::AddToMean(std::span<const double> run)
{
    if (run.empty())
        return;
    // Sums are taken from the first value, so that a flat surface has no deviation at all.
    double origin = FCount == 0 ? run.front() : FOrigin;
    double sum = SumFrom(run, origin);
    std::span<const double> values = run;
    // One NaN or infinity spoils the sum, so runs without any need no test per value.
    if (!std::isfinite(sum)) {
        values = FiniteOf(run);
        if (values.empty())
            return;
        // The first value of the run may itself be the one that is not finite. Once values have
        // been counted the origin must stay, as `FSum` is relative to it.
        if (FCount == 0)
            origin = values.front();
        sum = SumFrom(values, origin);
    }
    FOrigin = origin;
    FSum += sum;
    FCount += static_cast<double>(values.size());
}

void TRoughnessSums::AddToMoments(std::span<const double> run)
{
    if (FCount == 0)
        return;
    const double mean = FOrigin + FSum / FCount;
    if (!std::isfinite(mean))
        return;
    const auto add = [this, mean](std::span<const double> values) {
        double absolute = 0;
        double squares = 0;
        double cubes = 0;
        double fourths = 0;
#pragma omp simd reduction(+ : absolute, squares, cubes, fourths)
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double d = values[i] - mean;
            const double square = d * d;
            absolute += std::abs(d);
            squares += square;
            cubes += square * d;
            fourths += square * square;
        }
        return std::array{absolute, squares, cubes, fourths};
    };
    std::array sums = add(run);
    // The mean is finite here, and absolute deviations cannot cancel, so the first sum alone
    // reveals a value that is not finite.
    if (!std::isfinite(sums[0]))
        sums = add(FiniteOf(run));
    FAbsolute += sums[0];
    FSquares += sums[1];
    FCubes += sums[2];
    FFourths += sums[3];
}

TRoughnessStats TRoughnessSums::Stats() const
{
    if (FCount == 0)
        return {};
    const double mean = FOrigin + FSum / FCount;
    if (!std::isfinite(mean))
        return {};
    const double n = FCount;
    // Divides by n, not n - 1. The values 1 and 3 have mean 2 and deviations -1 and 1, which gives
    // Ra = 1, Rq = 1, Rsk = 0 and Rku = 1.
    const double variance = FSquares / n;
    const double rq = std::sqrt(variance);
    // On a flat surface moment and scale are both 0, and the NaN of 0 / 0 becomes 0.
    const auto ratio = [](double moment, double scale) { return std::isfinite(moment / scale) ? moment / scale : 0; };
    return TRoughnessStats{mean, FAbsolute / n, rq, ratio(FCubes / n, variance * rq),
                           ratio(FFourths / n, variance * variance)};
}

std::optional<TRoughnessStats> CalcRoughnessStats(const TPZRMatrixData& matrix, TRect* rect)
{
    if (!matrix)
        return std::nullopt;
    const int nx = matrix->GetNx();
    const int ny = matrix->GetNy();
    if (nx == 0 || ny == 0)
        return TRoughnessStats{};

    // `Bottom` is inclusive, hence the `<=` in both loops.
    const TRect area = rect ? (*rect = rect->ClampedTo(nx, ny)) : TRect::OfSize(nx, ny);
    const SPA<double> row(area.Columns());
    TRoughnessSums sums;
    for (int y = area.Top; y <= area.Bottom; ++y) {
        matrix->ReadRow(y, row.Get(), area.Left);
        sums.AddToMean(row.Get());
    }
    for (int y = area.Top; y <= area.Bottom; ++y) {
        matrix->ReadRow(y, row.Get(), area.Left);
        sums.AddToMoments(row.Get());
    }
    return sums.Stats();
}

TRoughnessStats CalcRoughnessStatsOfValues(std::span<const double> values)
{
    TRoughnessSums sums;
    sums.AddToMean(values);
    sums.AddToMoments(values);
    return sums.Stats();
}

} // namespace zr
