/*
 * Sorts finite heights into equal bars and derives the bearing ratio from the counts. Both
 * calculations find the range first, hand it to a THeightCounter, feed it values with Add and end
 * with Finish, which moves the result out and so may be called only once. BarOf finds the bar of a
 * single height by the same division that the counter uses.
 */
#include "analysis/histogram/core/height_distribution.h"

#include "platform/data/value_range.h"
#include "platform/system/numbers.h"

#include <cmath>
#include <numeric>

namespace zr::histogram {

namespace {

class THeightCounter {
public:
    // A negative number of bars is taken as none; Add then does nothing and Finish reports 0
    // points.
    THeightCounter(TRange range, int bars) : FResult{range, std::vector<std::uint32_t>(std::max(bars, 0))} {}

    void Add(std::span<const double> values)
    {
        if (FResult.Counts.empty())
            return;
        const double lowest = FResult.Range.Min;
        // In a flat range the bars have no height. Dividing by 1 instead puts its values into bar
        // 0.
        const double barHeight = FResult.BarHeight() > 0 ? FResult.BarHeight() : 1;
        const int last = FResult.Bars() - 1;
        std::uint32_t* counts = FResult.Counts.data();
        // The highest value divides to the number of bars itself and is pulled back into the last:
        // in 0 to 31 with 4 bars, 31 / 7.75 = 4 becomes 3. The limit is tested before the cast, as
        // converting a double too large for int is undefined.
        for (const double z : values) {
            // Every finite value lies in the range, so this test only turns NaN and infinity away.
            if (const double bar = (z - lowest) / barHeight; bar >= 0 && bar < IntegerLimit)
                ++counts[std::min(static_cast<int>(bar), last)];
        }
    }

    THeightDistribution Finish()
    {
        // The 64-bit start value keeps the sum from wrapping at 32 bits.
        FResult.Points = std::accumulate(FResult.Counts.begin(), FResult.Counts.end(), std::int64_t{0});
        std::int64_t above = FResult.Points;
        for (const std::uint32_t count : FResult.Counts) {
            // Stored before the bar's own count is subtracted, so the first ratio is 1: counts of
            // 3, 4, 4, 4 give 1, 12/15, 8/15, 4/15.
            FResult.BearingRatio.push_back(FResult.Points > 0 ? static_cast<double>(above) / FResult.Points : 1);
            above -= count;
        }
        return std::move(FResult);
    }

private:
    THeightDistribution FResult;
};

} // namespace

int THeightDistribution::BarOf(double z) const
{
    return BarHeight() > 0 ? TruncToIndex((z - Range.Min) / BarHeight(), 0, Bars() - 1) : 0;
}

THeightDistribution CalcHeightDistribution(const TPMatrixDataBase& matrix, const TRect& area, int bars)
{
    THeightCounter counter(matrix.GetRange(area).value_or(TRange()), bars);
    std::vector<double> row(area.Columns());
    for (int y = area.Top; y <= area.Bottom; ++y) {
        matrix.ReadRow(y, row, area.Left);
        counter.Add(row);
    }
    return counter.Finish();
}

THeightDistribution CalcHeightDistribution(std::span<const double> values, int bars)
{
    THeightCounter counter(FiniteRange<double>(values).value_or(TRange()), bars);
    counter.Add(values);
    return counter.Finish();
}

std::uint32_t LargestCount(std::span<const std::uint32_t> counts)
{
    // std::ranges::max must not be given an empty range.
    return counts.empty() ? 0 : std::ranges::max(counts);
}

void ClampHeights(TPMatrixDataBase& matrix, TRange limits)
{
    std::vector<double> row(matrix.GetNx());
    for (int y = 0; y < matrix.GetNy(); ++y) {
        matrix.ReadRow(y, row);
        // std::clamp requires that limits.Min does not exceed limits.Max.
        for (double& z : row)
            z = std::clamp(z, limits.Min, limits.Max);
        matrix.WriteRow(y, row);
    }
}

} // namespace zr::histogram
