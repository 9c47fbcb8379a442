#pragma once

#include <QPointF>

#include <span>
#include <vector>

namespace zr {

/// The spline of degree 3, 4 or 5 through two or more finite points, with the point index as its parameter.
class TSpline {
public:
    /// A point has no visible influence on the curve this many points away.
    static constexpr int Reach = 24;

    TSpline(std::span<const QPointF> points, int degree);

    /// The place on the curve; `t` runs from 0 to the last index, and gives point i at t = i.
    QPointF At(double t) const;

private:
    int FDegree;
    std::vector<QPointF> FCoefficients; ///< Of the B-splines, with `Reach` more at each end.
};

} // namespace zr
