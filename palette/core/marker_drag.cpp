/*
 * Drags one palette marker to a new height and returns its index afterwards, which may differ from
 * the one passed in.
 */
#include "palette/core/marker_drag.h"

namespace zr::palette {

int DragMarker(TPaletteMap& markers, int index, double z, TRange heights, TMarkersCross cross)
{
    const std::optional<TPaletteMarker> dragged = markers.At(index);
    if (!dragged)
        return index;

    if (cross != TMarkersCross::FreeMove) {
        const std::optional<TPaletteMarker> below = markers.At(index - 1);
        const std::optional<TPaletteMarker> above = markers.At(index + 1);
        // An end marker lacks a neighbour, so the range of heights limits it there.
        const double lowerLimit = below ? below->Z + MarkerGap(heights) : heights.Min;
        const double upperLimit = above ? above->Z - MarkerGap(heights) : heights.Max;
        const bool mayDelete = cross == TMarkersCross::Delete && markers.Count() > 2;
        // With markers at 0, 5 and 10, dragging the first to 12 deletes 5, then stops one gap
        // below 10, as two markers always stay.
        if (mayDelete && below && z < lowerLimit) {
            markers.Delete(index - 1);
            return DragMarker(markers, index - 1, z, heights, cross);
        }
        if (mayDelete && above && z > upperLimit) {
            markers.Delete(index + 1);
            return DragMarker(markers, index, z, heights, cross);
        }
        // Neighbours closer than two gaps leave no room, and std::clamp needs ordered limits.
        z = lowerLimit <= upperLimit ? std::clamp(z, lowerLimit, upperLimit) : dragged->Z;
    }
    return markers.IndexOfPosition(z) >= 0 ? index : markers.Set(index, {z, dragged->Color});
}

} // namespace zr::palette
