/*
 * Takes the frame widths from the neighbour, picks a screen and lets FitOnScreen find the place.
 */
#include "afmclient/monitor/on_screen.h"

#include "afmclient/monitor/core/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zr::afmclient {

void PlaceOnScreen(QWidget& window, QRect wanted, const QWidget& neighbour)
{
    const QRect inner = neighbour.geometry();
    const QRect outer = neighbour.frameGeometry();
    const QMargins decoration(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                              outer.bottom() - inner.bottom());
    // No screen is found when the middle of the wanted place lies outside all of them; the
    // neighbour's screen is used then. With no screen at all, the wanted place is taken unchanged.
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = neighbour.screen();
    window.setGeometry(screen ? FitOnScreen(wanted, decoration, screen->availableGeometry()) : wanted);
}

} // namespace zr::afmclient
