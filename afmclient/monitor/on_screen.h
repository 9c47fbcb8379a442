#pragma once

#include <QRect>

class QWidget;

namespace zr::afmclient {

/// Gives a top-level window the place nearest to `wanted` on the screen that holds the middle of `wanted`, all of
/// it visible. Its frame is taken to be as wide as that of `neighbour`, since a window not yet shown has none.
void PlaceOnScreen(QWidget& window, QRect wanted, const QWidget& neighbour);

} // namespace zr::afmclient
