#pragma once

#include <QCursor>
#include <QIcon>

namespace zr {

/// The drawing ":/<library>/<name>.svg", sharp at every size and scale. Null where there is none.
///
/// All icons share one style: a 16 by 16 view box, round strokes of about 1.3 in slate (#37474f), and
/// flat fills in blue (#2f6fb7), pale blue (#cfe1f5), amber (#f0a030), green (#3a9d5d) and red (#d0453a).
QIcon LoadIcon(const QString& library, const QString& name);

/// The same drawing as a mouse cursor of `size` pixels.
QCursor LoadCursor(const QString& library, const QString& name, QPoint hotSpot, int size = 24);

} // namespace zr
