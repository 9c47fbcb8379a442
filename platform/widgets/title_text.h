#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace zr {

/// Draws one line of plain text centred in `box` with the painter's font and pen, turned counter-clockwise by
/// `angle` degrees: 0, 90 (reads upwards) or 270 (reads downwards). A text too long for the box is shortened in
/// its middle, so that a unit at its end stays.
void DrawTitleText(QPainter& painter, const QRect& box, const QString& text, int angle = 0);

} // namespace zr
