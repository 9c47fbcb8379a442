#pragma once

#include "palette/core/palette_map.h"

namespace zr::palette {

/// What happens when a dragged marker meets its neighbour.
enum class TMarkersCross { FreeMove, Delete, NoCross };

/// How near a dragged marker may come to its neighbour: one Z unit, but no more than a hundredth of the range.
constexpr double MarkerGap(TRange heights)
{
    return std::min(1.0, heights.Span() / 100);
}

/// Drags the marker at `index` to the height `z`, and answers its index afterwards. Two markers always remain.
int DragMarker(TPaletteMap& markers, int index, double z, TRange heights, TMarkersCross cross);

} // namespace zr::palette
