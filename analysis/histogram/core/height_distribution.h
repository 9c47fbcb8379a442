#pragma once

#include "platform/data/matrix_data.h"

namespace zr::histogram {

/// How many of the finite values fall into each of some equal bars over their range.
struct THeightDistribution {
    TRange Range;
    std::vector<std::uint32_t> Counts;
    /// For each bar, the fraction of the points at or above its lower edge.
    std::vector<double> BearingRatio;
    std::int64_t Points = 0;

    int Bars() const { return static_cast<int>(Counts.size()); }
    double BarHeight() const { return Counts.empty() ? 0 : Range.Span() / Bars(); }
    /// A value outside the range counts for the first or the last bar; a flat range is all in the first.
    int BarOf(double z) const;
    /// From 0 at the lowest value to 1 at the highest.
    double RelativeHeight(double z) const { return Range.Span() > 0 ? (z - Range.Min) / Range.Span() : 0; }
};

THeightDistribution CalcHeightDistribution(const TPMatrixDataBase& matrix, const TRect& area, int bars);
THeightDistribution CalcHeightDistribution(std::span<const double> values, int bars);

/// `count` as a percentage of `points`; 0 without points.
constexpr double Percent(std::uint32_t count, std::int64_t points)
{
    return points > 0 ? 100.0 * count / static_cast<double>(points) : 0;
}

std::uint32_t LargestCount(std::span<const std::uint32_t> counts);

/// Raises the heights below `limits` to the lower limit, and lowers those above to the upper.
void ClampHeights(TPMatrixDataBase& matrix, TRange limits);

} // namespace zr::histogram
