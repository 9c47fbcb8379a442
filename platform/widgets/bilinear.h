#pragma once

class QImage;

namespace zr {

/// Fills `target`, at the size it has, with the whole of `source`: interpolated bilinearly where it grows,
/// averaged where it shrinks. False, with `target` untouched, when either is empty or memory runs out.
bool DoBilinearInterpolation(const QImage& source, QImage& target);

} // namespace zr
