#pragma once

#include <QPolygonF>
#include <QRectF>

#include <algorithm>

class QPainter;

namespace zr {

/// Draws a line through any number of finite points with the painter's pen, in a time that depends on what shows.
///
/// Successive points in one column of device pixels are reduced to the first, the last and their extent, so no
/// peak is lost. What lies outside the clip rectangle never reaches the painter, whose arithmetic fails far away.
class TCurveStroker {
public:
    TCurveStroker(QPainter& painter, const QRectF& clip);

    void Add(QPointF point)
    {
        if (point.x() >= FColumnLeft && point.x() < FColumnRight) {
            FLast = point;
            FTop = std::min(FTop, point.y());
            FBottom = std::max(FBottom, point.y());
        } else {
            BeginColumn(point);
        }
    }

    /// Draws what is pending. A further point begins a new line.
    void Finish();

private:
    void BeginColumn(QPointF point);
    void EndColumn();
    void LineTo(QPointF point);
    void Flush();

    QPainter& FPainter;
    QRectF FClip;
    double FPixelRatio;

    // The column being gathered; there is none while its edges are equal.
    double FColumnLeft = 0;
    double FColumnRight = 0;
    double FTop = 0;
    double FBottom = 0;
    QPointF FFirst;
    QPointF FLast;

    QPointF FPosition; ///< Where the line has got to, perhaps outside the clip rectangle.
    QPolygonF FPending;
};

} // namespace zr
