#include "afmclient/panel/pattern_icon.h"

#include "framework/module.h"

#include <QPixmap>
#include <QTransform>

namespace zr::afmclient {

QIcon PatternIcon(ScanPattern pattern)
{
    // The drawing is that of pattern 0, and the others are its mirror images.
    QTransform mirror = QTransform::fromScale(pattern.RunsBackwards() ? -1 : 1, pattern.StartsAtLastLine() ? -1 : 1);
    if (pattern.FillsColumns())
        mirror *= QTransform(0, 1, 1, 0, 0, 0);

    QIcon icon;
    for (const int size : {16, 32})
        icon.addPixmap(ModuleIcon("RC_PATTERN").pixmap(QSize(size, size), 1).transformed(mirror));
    return icon;
}

} // namespace zr::afmclient
