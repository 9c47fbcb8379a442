#pragma once

#include "api/types.h"

#include <QPolygon>

class QPainter;

namespace zr {

/// Dashes of two colours in turn, which stand out on any picture. The sizes are in pixels.
struct TStripes {
    int Width = 1;
    int DashLength = 5;
    TColor First = clBlue;
    TColor Second = clWhite;
};

/// Both leave the painter's state as it was.
void DrawStripyLine(QPainter& painter, QPoint from, QPoint to, const TStripes& stripes = {});
void DrawStripyCurve(QPainter& painter, const QPolygon& points, const TStripes& stripes = {});

} // namespace zr
