#include "framework/core/roughness.h"

#include "framework/core/holders.h"
#include "platform/data/matrix_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace zr {

namespace {

using TRun = std::span<const double>;

/// The first pass. Sums are taken from the first value, so that a flat surface has no deviation at all.
struct TMeanSum {
    double Origin = 0;
    double Sum = 0;
    double Count = 0;

    void Add(TRun values)
    {
        if (Count == 0 && !values.empty())
            Origin = values.front();
        const double origin = Origin;
        double sum = 0;
#pragma omp simd reduction(+ : sum) simdlen(8)
        for (std::size_t i = 0; i < values.size(); ++i)
            sum += values[i] - origin;
        Sum += sum;
        Count += static_cast<double>(values.size());
    }

    double Mean() const
    {
        return Origin + Sum / Count;
    }
};

/// The second pass: the sums of |d|, d^2, d^3 and d^4.
struct TMomentSums {
    double Mean;
    double Absolute = 0;
    double Squares = 0;
    double Cubes = 0;
    double Fourths = 0;

    void Add(TRun values)
    {
        const double mean = Mean;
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
        Absolute += absolute;
        Squares += squares;
        Cubes += cubes;
        Fourths += fourths;
    }
};

/// `runAt(i)` gives run i of the values. Nothing when a value is not finite.
template <class Runs>
std::optional<TRoughnessStats> StatsOfFiniteRuns(int runCount, Runs runAt)
{
    TMeanSum first;
    for (int i = 0; i < runCount; ++i)
        first.Add(runAt(i));
    if (first.Count == 0)
        return TRoughnessStats{};
    if (!std::isfinite(first.Mean()))
        return std::nullopt;

    TMomentSums second{first.Mean()};
    for (int i = 0; i < runCount; ++i)
        second.Add(runAt(i));

    const double n = first.Count;
    const double variance = second.Squares / n;
    const double rq = std::sqrt(variance);
    const auto ratio = [](double moment, double scale) { return std::isfinite(moment / scale) ? moment / scale : 0; };
    return TRoughnessStats{second.Mean, second.Absolute / n, rq, ratio(second.Cubes / n, variance * rq),
                           ratio(second.Fourths / n, variance * variance)};
}

template <class Runs>
TRoughnessStats StatsOfRuns(int runCount, Runs runAt)
{
    if (const auto stats = StatsOfFiniteRuns(runCount, runAt))
        return *stats;

    std::vector<double> finite;
    const auto finiteRunAt = [&](int i) {
        finite.clear();
        std::ranges::copy_if(runAt(i), std::back_inserter(finite), [](double value) { return std::isfinite(value); });
        return TRun(finite);
    };
    return StatsOfFiniteRuns(runCount, finiteRunAt).value_or(TRoughnessStats{});
}

} // namespace

std::optional<TRoughnessStats> CalcRoughnessStats(const TPZRMatrixData& matrix, TRect* rect)
{
    if (!matrix)
        return std::nullopt;
    const int nx = matrix->GetNx();
    const int ny = matrix->GetNy();
    if (nx == 0 || ny == 0)
        return TRoughnessStats{};

    const TRect area = rect ? (*rect = rect->ClampedTo(nx, ny)) : TRect::OfSize(nx, ny);
    const SPA<double> row(area.Columns());
    return StatsOfRuns(area.Rows(), [&](int i) {
        matrix->ReadRow(area.Top + i, row.Get(), area.Left);
        return TRun(row.Get());
    });
}

TRoughnessStats CalcRoughnessStatsOfValues(std::span<const double> values)
{
    return StatsOfRuns(1, [values](int) { return values; });
}

} // namespace zr
