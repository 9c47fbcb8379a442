#pragma once

#include "platform/system/area_rect.h"

namespace zr::afmclient {

/// With each edge cut to whole units.
TAreaRect Truncated(const TAreaRect& rect);

/// The square, in whole units and inside `range`, that a rectangle dragged by `handle` becomes. The side that is
/// being dragged sets the size, as far as the range has room. A rectangle that is moved as a whole stays as it is.
TAreaRect KeepSquare(const TAreaRect& selection, TRectHandle handle, const TAreaRect& range);

/// The area that the scanner travels: `selection` with `percent` of its width and height added on every side.
TAreaRect CutOffRect(const TAreaRect& selection, double percent);

/// Whether `inner` keeps clear of all four edges of `outer`.
bool IsStrictlyInside(const TAreaRect& inner, const TAreaRect& outer);

} // namespace zr::afmclient
