#pragma once

#include "api/types.h"

#include <optional>
#include <vector>

namespace zr::crosssection {

/// Values over distances, row by row. The distances of a path ascend; those of a table may come in any order.
struct TCurve {
    std::vector<double> X;
    std::vector<double> Y;

    int Size() const { return static_cast<int>(X.size()); }
    void Append(double x, double y)
    {
        X.push_back(x);
        Y.push_back(y);
    }
};

/// The row with the largest distance at or below `x`, the last of equal ones; before all rows, the one with the
/// smallest distance. Nothing without a finite distance.
std::optional<int> FindSampleIndex(const TCurve& curve, double x);

/// The distance of the sample before or after the one that `FindSampleIndex` gives. At an end it is that end.
double NeighbourDistance(const TCurve& curve, double x, bool forward);

/// The rows whose distance lies in `range`, ends included.
TCurve Stretch(const TCurve& curve, TRange range);

} // namespace zr::crosssection
