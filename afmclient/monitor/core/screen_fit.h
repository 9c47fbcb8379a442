#pragma once

#include <QMargins>
#include <QRect>

namespace zr::afmclient {

/// The place nearest to `wanted` where a window, with its frame of `decoration` around it, lies wholly within
/// `screen`. A window too large for the screen is made as large as the screen allows.
QRect FitOnScreen(QRect wanted, QMargins decoration, QRect screen);

} // namespace zr::afmclient
