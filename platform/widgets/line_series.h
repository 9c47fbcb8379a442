#pragma once

#include "api/types.h"
#include "platform/widgets/point_marker.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace zr {

/// The smallest box around some points.
struct TSeriesBounds {
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;

    void Include(const TSeriesBounds& other);
};

/// One curve of a `TGQChart`: points in axis values, joined in the order in which they were added.
/// Their x need not ascend. A point that is not finite is kept, and leaves a gap in the curve.
class TGQLineSeries : public QObject {
    Q_OBJECT

public:
    const std::vector<TDPoint>& Points() const { return FPoints; }
    int Count() const { return static_cast<int>(FPoints.size()); }

    /// Replaces all points; for a whole curve this is much faster than an `Add` for each.
    void SetPoints(std::vector<TDPoint> points);
    void Add(double x, double y);
    void Clear() { SetPoints({}); }

    /// The box around the finite points; none without such points.
    const std::optional<TSeriesBounds>& Bounds() const { return FBounds; }

    /// Whether every x is finite and none lies below the one before.
    bool IsAscending() const { return FAscending; }

    /// The y at `x` on the straight line between its two neighbours, also while a spline is drawn. A curve that
    /// turns back answers with its first passage. Beyond the ends and in gaps it is the y of the point nearest in
    /// x, and 0 without points.
    double X2Y(double x) const;

    /// In an ascending series: the index of the last point at or below `x`, -1 when there is none.
    int LowerBound(double x) const;
    /// In an ascending series: the index of the first point at or above `x`, `Count()` when there is none.
    int UpperBound(double x) const;

    /// The name in the legend; a series without one is not listed.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { Assign(FTitle, title); }

    /// The colour of line and markers.
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { Assign(FColor, color); }

    /// The width of the line in pixels, 1 to 16; 1 at first.
    int Width() const { return FWidth; }
    void SetWidth(int width) { Assign(FWidth, std::clamp(width, 1, 16)); }

    TPointMarker Marker() const { return FMarker; }
    void SetMarker(TPointMarker marker) { Assign(FMarker, marker); }

    /// 3, 4 or 5 joins the points by a spline of that degree, which passes through them all; 0 (at first) and
    /// anything else below 3 by straight lines.
    int SplineOrder() const { return FSplineOrder; }
    void SetSplineOrder(int order) { Assign(FSplineOrder, order < 3 ? 0 : std::min(order, 5)); }

    /// Whether y is measured on the chart's right axis instead of its left one.
    bool IsOnRightAxis() const { return FOnRightAxis; }
    void SetOnRightAxis(bool right) { Assign(FOnRightAxis, right); }

signals:
    /// The points or the look have changed.
    void Changed();

private:
    template <class T>
    void Assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit Changed();
    }

    void Survey(std::size_t first);

    std::vector<TDPoint> FPoints;
    std::optional<TSeriesBounds> FBounds;
    bool FAscending = true;
    QString FTitle;
    TColor FColor = clRed;
    int FWidth = 1;
    TPointMarker FMarker = TPointMarker::None;
    int FSplineOrder = 0;
    bool FOnRightAxis = false;
};

} // namespace zr
