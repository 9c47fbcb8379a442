/*
 * Finds samples in a curve by their distance. Each lookup scans all rows, so unsorted table
 * distances work too, and a NaN distance fails the comparisons and is passed over. The neighbour
 * search starts from the distance that the index lookup settles on.
 */
#include "crosssection/core/curve.h"

#include "platform/data/value_range.h"

#include <algorithm>
#include <cmath>

namespace zr::crosssection {

std::optional<int> FindSampleIndex(const TCurve& curve, double x)
{
    const std::optional<TRange> range = FiniteRange<double>(curve.X);
    if (!range)
        return std::nullopt;
    // Raising an `x` before all rows to the smallest distance lets the scan still match a row. For
    // distances 2, 5, 5, 9, an `x` of 6 gives row 2 and an `x` of 1 gives row 0.
    const double limit = std::max(range->Min, x);
    double best = range->Min;
    int found = 0;
    for (int row = 0; row < curve.Size(); ++row) {
        if (curve.X[row] >= best && curve.X[row] <= limit) {
            best = curve.X[row];
            found = row;
        }
    }
    return found;
}

double NeighbourDistance(const TCurve& curve, double x, bool forward)
{
    const std::optional<int> row = FindSampleIndex(curve, x);
    if (!row)
        return x;
    // By distance and not by row, since a path repeats the distance of each inner node.
    const double from = curve.X[*row];
    double nearest = from;
    for (const double other : curve.X) {
        const bool beyond = std::isfinite(other) && (forward ? other > from : other < from);
        // While `nearest` equals `from` nothing has been found yet, so the first distance beyond
        // is taken whatever its gap.
        if (beyond && (nearest == from || std::abs(other - from) < std::abs(nearest - from)))
            nearest = other;
    }
    return nearest;
}

TCurve Stretch(const TCurve& curve, TRange range)
{
    TCurve stretch;
    for (int row = 0; row < curve.Size(); ++row) {
        if (curve.X[row] >= range.Min && curve.X[row] <= range.Max)
            stretch.Append(curve.X[row], curve.Y[row]);
    }
    return stretch;
}

} // namespace zr::crosssection
