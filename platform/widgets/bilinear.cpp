/*
 * Scales into a temporary image, converts that to the target's pixel format, and replaces the
 * target only once both steps have succeeded.
 */
#include "platform/widgets/bilinear.h"

#include <QImage>

namespace zr {

bool DoBilinearInterpolation(const QImage& source, QImage& target)
{
    if (source.isNull() || target.isNull())
        return false;
    QImage scaled =
        source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(target.format());
    if (scaled.isNull())
        return false;
    target = std::move(scaled);
    return true;
}

} // namespace zr
