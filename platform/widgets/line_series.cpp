/*
 * Keeps a curve's points together with their bounding box and a flag for ascending x. `Survey`
 * maintains both from the new points alone, so appending is cheap, while replacing the points
 * resets them first. `X2Y` uses the flag to choose between a binary search and a scan of the
 * curve.
 */
#include "platform/widgets/line_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr {
namespace {

bool IsFinite(const TDPoint& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

void TSeriesBounds::Include(const TSeriesBounds& other)
{
    MinX = std::min(MinX, other.MinX);
    MaxX = std::max(MaxX, other.MaxX);
    MinY = std::min(MinY, other.MinY);
    MaxY = std::max(MaxY, other.MaxY);
}

void TGQLineSeries::SetPoints(std::vector<TDPoint> points)
{
    FPoints = std::move(points);
    FBounds.reset();
    FAscending = true;
    Survey(0);
    emit Changed();
}

void TGQLineSeries::Add(double x, double y)
{
    FPoints.push_back({x, y});
    Survey(FPoints.size() - 1);
    emit Changed();
}

double TGQLineSeries::X2Y(double x) const
{
    // In an ascending series one segment is enough, the one ending at the first point at or above
    // `x`: for points at 0, 10 and 20 and an `x` of 12 that is index 2, so only points 1 and 2 are
    // compared.
    const int start = FAscending ? std::max(1, UpperBound(x)) : 1;
    const int end = FAscending ? std::min(start + 1, Count()) : Count();
    for (int i = start; i < end; ++i) {
        const TDPoint& a = FPoints[i - 1];
        const TDPoint& b = FPoints[i];
        // A vertical step would divide by zero, so it answers with its first point.
        if (IsFinite(a) && IsFinite(b) && x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x))
            return a.x == b.x ? a.y : std::lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
    }

    if (!FBounds)
        return 0;
    // An infinite `x` would be infinitely far from every point; clamped, it finds the end of the
    // curve.
    const double inside = std::clamp(x, FBounds->MinX, FBounds->MaxX);
    double y = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const TDPoint& point : FPoints) {
        if (IsFinite(point) && std::abs(point.x - inside) < nearest) {
            nearest = std::abs(point.x - inside);
            y = point.y;
        }
    }
    return y;
}

int TGQLineSeries::LowerBound(double x) const
{
    // The standard function finds the first point above `x`, and the one before it is wanted: for
    // 0, 10, 10, 20 and an `x` of 10 it gives 3, so the answer is 2.
    return static_cast<int>(std::ranges::upper_bound(FPoints, x, {}, &TDPoint::x) - FPoints.begin()) - 1;
}

int TGQLineSeries::UpperBound(double x) const
{
    return static_cast<int>(std::ranges::lower_bound(FPoints, x, {}, &TDPoint::x) - FPoints.begin());
}

/// Takes the points from `first` on into the bounds and the order.
void TGQLineSeries::Survey(std::size_t first)
{
    for (std::size_t i = first; i < FPoints.size(); ++i) {
        const TDPoint& point = FPoints[i];
        // An x that is not finite would upset the binary searches. Once false, the flag stays so
        // until `SetPoints` resets it.
        if (!std::isfinite(point.x) || (i > 0 && point.x < FPoints[i - 1].x))
            FAscending = false;
        if (!IsFinite(point))
            continue;
        const TSeriesBounds own{point.x, point.x, point.y, point.y};
        if (FBounds)
            FBounds->Include(own);
        else
            FBounds = own;
    }
}

} // namespace zr
