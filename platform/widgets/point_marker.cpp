/*
 * Builds a marker's outline once around the origin, then draws a shifted copy at each centre, with
 * one colour for line and fill.
 */
#include "platform/widgets/point_marker.h"

#include <QPainter>
#include <QPainterPath>

namespace zr {
namespace {

/// The outline around the origin, sized so that all markers look equally heavy.
QPainterPath Outline(TPointMarker marker)
{
    QPainterPath path;
    // Two corners make a line that runs there and back; it encloses no area, so the pen alone
    // makes it visible.
    const auto add = [&](std::initializer_list<QPointF> corners) {
        path.addPolygon(QPolygonF(corners));
        path.closeSubpath();
    };
    switch (marker) {
    case TPointMarker::None:
        // The path stays empty, so nothing is drawn for this marker.
        break;
    case TPointMarker::Square:
        path.addRect(-2, -2, 4, 4);
        break;
    case TPointMarker::Circle:
        path.addEllipse(QPointF(), 2.4, 2.4);
        break;
    case TPointMarker::Triangle:
        // The y axis points down in `QPainter`, so the corner at -3.2 is the upper tip.
        add({{0, -3.2}, {2.8, 1.8}, {-2.8, 1.8}});
        break;
    case TPointMarker::TriangleDown:
        add({{0, 3.2}, {2.8, -1.8}, {-2.8, -1.8}});
        break;
    case TPointMarker::Cross:
        // These arms reach furthest: 3.5 and half the pen's width make the 4 of
        // `PointMarkerRadius`.
        add({{-3.5, 0}, {3.5, 0}});
        add({{0, -3.5}, {0, 3.5}});
        break;
    case TPointMarker::DiagonalCross:
        add({{-2.7, -2.7}, {2.7, 2.7}});
        add({{-2.7, 2.7}, {2.7, -2.7}});
        break;
    case TPointMarker::Diamond:
        add({{0, -3}, {3, 0}, {0, 3}, {-3, 0}});
        break;
    }
    return path;
}

} // namespace

void DrawPointMarkers(QPainter& painter, TPointMarker marker, const QColor& color, std::span<const QPointF> centers)
{
    const QPainterPath outline = Outline(marker);
    // Gives the caller back its own pen, brush and render hints at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color);
    painter.setBrush(color);
    for (const QPointF& center : centers)
        painter.drawPath(outline.translated(center));
    painter.restore();
}

} // namespace zr
