/*
 * Draws lines in two alternating colours by two passes over the same points: a solid one, then a
 * dashed one on top.
 */
#include "platform/widgets/stripy_line.h"

#include <QPainter>

#include <algorithm>

namespace zr {

void DrawStripyLine(QPainter& painter, QPoint from, QPoint to, const TStripes& stripes)
{
    DrawStripyCurve(painter, QPolygon({from, to}), stripes);
}

void DrawStripyCurve(QPainter& painter, const QPolygon& points, const TStripes& stripes)
{
    const int width = std::max(stripes.Width, 1);
    // Qt counts dashes in pen widths: a length of 6 at width 3 is 2.
    const double dash = std::max(stripes.DashLength, 1) / static_cast<double>(width); // in pen widths

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Upright and level lines then cover whole pixels.
    if (width % 2 == 1)
        painter.translate(0.5, 0.5);
    // Flat caps keep dashes from growing into the gaps, where `Second` shows.
    QPen pen(stripes.Second.ToQColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(points);
    pen.setColor(stripes.First.ToQColor());
    pen.setDashPattern({dash, dash});
    painter.setPen(pen);
    painter.drawPolyline(points);
    painter.restore();
}

} // namespace zr
