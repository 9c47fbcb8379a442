#pragma once

#include <QColor>
#include <QPointF>

#include <span>

class QPainter;

namespace zr {

/// The symbol on each point of a curve. Settings store these numbers.
enum class TPointMarker { None, Square, Circle, Triangle, TriangleDown, Cross, DiagonalCross, Diamond };

/// The pixels that a marker reaches from its centre.
inline constexpr int PointMarkerRadius = 4;

/// Draws `marker` around each of `centers`; also good for the icons of a list of markers.
void DrawPointMarkers(QPainter& painter, TPointMarker marker, const QColor& color, std::span<const QPointF> centers);

} // namespace zr
