/*
 * Shrinks the wanted size to the room left inside the decoration, then moves the rectangle the
 * least distance that brings it into that room.
 */
#include "afmclient/monitor/core/screen_fit.h"

#include <algorithm>

namespace zr::afmclient {

QRect FitOnScreen(QRect wanted, QMargins decoration, QRect screen)
{
    const QRect room = screen.marginsRemoved(decoration);
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    // QRect's right() is left + width - 1, hence the + 1: in a room from 0 to 99, a width of 40
    // lets left reach 60.
    fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
    return fitted;
}

} // namespace zr::afmclient
