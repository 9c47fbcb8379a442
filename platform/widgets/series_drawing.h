#pragma once

#include <QRect>

class QPainter;

namespace zr {

class TGQAxis;
class TGQLineSeries;

/// Draws the line and the markers of `series` within `plot`.
void DrawSeries(QPainter& painter, const TGQLineSeries& series, const TGQAxis& xAxis, const TGQAxis& yAxis,
                const QRect& plot);

/// Draws a short piece of the line of `series` across the middle of `box`, with its marker.
void DrawSeriesSample(QPainter& painter, const TGQLineSeries& series, const QRect& box);

} // namespace zr
