#include "platform/widgets/series_drawing.h"

#include "platform/system/numbers.h"
#include "platform/widgets/axis.h"
#include "platform/widgets/curve_stroker.h"
#include "platform/widgets/line_series.h"
#include "platform/widgets/spline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace zr {
namespace {

using TPoints = std::span<const TDPoint>;

/// With more points than this in view, splines look like straight lines and markers merge into a band.
constexpr std::size_t CrowdedCount = 10000;

/// An axis' conversion as a plain formula, giving the coordinate of the pixel's centre.
class TScale {
public:
    TScale(const TGQAxis& axis, const QRect& plot)
        : FOrigin(axis.Minimum()), FOffset(axis.ValueToPixel(FOrigin, plot) + 0.5)
    {
        if (HasExtent(FOrigin, axis.Maximum()))
            FFactor = (axis.ValueToPixel(axis.Maximum(), plot) + 0.5 - FOffset) / (axis.Maximum() - FOrigin);
    }

    double operator()(double value) const { return (value - FOrigin) * FFactor + FOffset; }

private:
    double FOrigin;
    double FOffset;
    double FFactor = 0;
};

struct TMapping {
    TScale X;
    TScale Y;

    QPointF operator()(const TDPoint& point) const { return {X(point.x), Y(point.y)}; }
};

/// False for NaN, infinities and coordinates whose differences could overflow.
bool IsDrawable(QPointF pixel)
{
    return std::abs(pixel.x()) + std::abs(pixel.y()) < 1e100;
}

QPen PenOf(const TGQLineSeries& series)
{
    // A smoothed line of exactly one pixel looks pale wherever it slants.
    const double width = std::max<double>(series.Width(), 1.2);
    return {series.Color().ToQColor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// The points that can have an effect within the range of `xAxis`.
TPoints PointsInView(const TGQLineSeries& series, const TGQAxis& xAxis)
{
    const TPoints all = series.Points();
    if (!series.IsAscending() || !HasExtent(xAxis.Minimum(), xAxis.Maximum()))
        return all;
    const int first = std::max(0, series.UpperBound(std::min(xAxis.Minimum(), xAxis.Maximum())) - TSpline::Reach);
    const int last = series.LowerBound(std::max(xAxis.Minimum(), xAxis.Maximum())) + TSpline::Reach;
    return all.subspan(first, std::min(last + 1, series.Count()) - first);
}

void StrokeStraight(TCurveStroker& stroker, TPoints points, const TMapping& toPixel)
{
    for (const TDPoint& point : points) {
        const QPointF pixel = toPixel(point);
        if (IsDrawable(pixel))
            stroker.Add(pixel);
        else
            stroker.Finish();
    }
    stroker.Finish();
}

void StrokeSplineThrough(TCurveStroker& stroker, const std::vector<QPointF>& pixels, int degree)
{
    if (pixels.empty())
        return;
    stroker.Add(pixels.front());
    if (pixels.size() > 1) {
        const TSpline spline(pixels, degree);
        for (int i = 0; i + 1 < std::ssize(pixels); ++i) {
            const int steps = RoundToIndex(std::abs(pixels[i + 1].x() - pixels[i].x()), 2, 64);
            for (int step = 1; step <= steps; ++step)
                stroker.Add(spline.At(i + static_cast<double>(step) / steps));
        }
    }
    stroker.Finish();
}

void StrokeSplines(TCurveStroker& stroker, TPoints points, const TMapping& toPixel, int degree)
{
    std::vector<QPointF> run;
    for (const TDPoint& point : points) {
        const QPointF pixel = toPixel(point);
        if (IsDrawable(pixel)) {
            run.push_back(pixel);
        } else {
            StrokeSplineThrough(stroker, run, degree);
            run.clear();
        }
    }
    StrokeSplineThrough(stroker, run, degree);
}

/// The pixels of the points in `plot`, without those whose marker would all but hide behind an earlier one.
std::vector<QPointF> MarkerCenters(TPoints points, const TMapping& toPixel, const QRect& plot)
{
    const int cell = points.size() > CrowdedCount ? PointMarkerRadius : 1;
    const int columns = plot.width() / cell + 1;
    std::vector<bool> taken(static_cast<std::size_t>(columns) * (plot.height() / cell + 1));
    std::vector<QPointF> centers;
    for (const TDPoint& point : points) {
        const QPointF pixel = toPixel(point);
        if (!IsDrawable(pixel) || !QRectF(plot).contains(pixel))
            continue;
        const QPointF place = (pixel - plot.topLeft()) / cell;
        auto isTaken = taken[TruncToInt(place.y()) * columns + TruncToInt(place.x())];
        if (!isTaken)
            centers.push_back(pixel);
        isTaken = true;
    }
    return centers;
}

} // namespace

void DrawSeries(QPainter& painter, const TGQLineSeries& series, const TGQAxis& xAxis, const TGQAxis& yAxis,
                const QRect& plot)
{
    const TMapping toPixel{{xAxis, plot}, {yAxis, plot}};
    const TPoints points = PointsInView(series, xAxis);

    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Thinning cannot help a crowd of points that jump back and forth; a hairline draws them many times faster.
    QPen pen = PenOf(series);
    if (!series.IsAscending() && points.size() > CrowdedCount && series.Width() == 1)
        pen.setWidthF(1 / painter.device()->devicePixelRatio());
    painter.setPen(pen);
    TCurveStroker stroker(painter, plot);
    if (series.SplineOrder() != 0 && points.size() <= CrowdedCount)
        StrokeSplines(stroker, points, toPixel, series.SplineOrder());
    else
        StrokeStraight(stroker, points, toPixel);
    painter.restore();

    // Markers on the edge of the plot area are drawn whole.
    if (series.Marker() != TPointMarker::None)
        DrawPointMarkers(painter, series.Marker(), series.Color().ToQColor(), MarkerCenters(points, toPixel, plot));
}

void DrawSeriesSample(QPainter& painter, const TGQLineSeries& series, const QRect& box)
{
    const QPointF center = QPointF(box.center()) + QPointF(0.5, 0.5);
    const QPointF half(box.width() / 2.0 - 1, 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(PenOf(series));
    painter.drawLine(center - half, center + half);
    painter.restore();
    DrawPointMarkers(painter, series.Marker(), series.Color().ToQColor(), {&center, 1});
}

} // namespace zr
