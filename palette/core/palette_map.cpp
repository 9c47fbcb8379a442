/*
 * Keeps markers in a vector of finite, strictly rising heights and blends colours between
 * neighbours. The constructor establishes that order, `Add` keeps it by inserting where
 * `CountUpTo` points, and `Rescale` restores it by building the map anew. Lookups rest on the
 * binary search in `CountUpTo`, so they fail if the order is broken.
 */
#include "palette/core/palette_map.h"

#include "platform/system/color_interpolation.h"

#include <cmath>

namespace zr::palette {

TPaletteMap::TPaletteMap(std::vector<TPaletteMarker> markers) : FMarkers(std::move(markers))
{
    // NaN has no place in an ordering, so it must go before the sort.
    std::erase_if(FMarkers, [](const TPaletteMarker& marker) { return !std::isfinite(marker.Z); });
    // Stability is what lets `unique` keep the marker that was given first.
    std::ranges::stable_sort(FMarkers, {}, &TPaletteMarker::Z);
    FMarkers.erase(std::ranges::unique(FMarkers, {}, &TPaletteMarker::Z).begin(), FMarkers.end());
}

std::optional<TPaletteMarker> TPaletteMap::At(int index) const
{
    return index >= 0 && index < Count() ? std::optional(FMarkers[index]) : std::nullopt;
}

int TPaletteMap::Add(TPaletteMarker marker)
{
    // At a taken height nothing is inserted and the index of the marker already there is returned;
    // a height that is not finite gives -1.
    if (std::isfinite(marker.Z) && IndexOfPosition(marker.Z) < 0)
        FMarkers.insert(FMarkers.begin() + CountUpTo(marker.Z), marker);
    return IndexOfPosition(marker.Z);
}

int TPaletteMap::Set(int index, TPaletteMarker marker)
{
    // The height is checked before the deletion, so a bad one costs no marker. Landing on another
    // marker loses the moved one: of 0, 50, 100, setting index 0 to 100 leaves 50, 100 and returns
    // 1.
    return std::isfinite(marker.Z) && Delete(index) ? Add(marker) : -1;
}

bool TPaletteMap::Delete(int index)
{
    if (!At(index))
        return false;
    FMarkers.erase(FMarkers.begin() + index);
    return true;
}

int TPaletteMap::FindUpper(double z) const
{
    const int index = CountUpTo(z);
    return index < Count() ? index : -1;
}

int TPaletteMap::IndexOfPosition(double z) const
{
    const int index = FindLower(z);
    return index >= 0 && FMarkers[index].Z == z ? index : -1;
}

int TPaletteMap::IndexOfColor(TColor color) const
{
    const auto marker = std::ranges::find(FMarkers, color, &TPaletteMarker::Color);
    return marker == FMarkers.end() ? -1 : static_cast<int>(marker - FMarkers.begin());
}

void TPaletteMap::GetColors(std::span<const double> values, std::span<QRgb> colors) const
{
    // Neighbouring samples mostly lie between the same two markers.
    int below = 0;
    for (std::size_t i = 0; i < std::min(values.size(), colors.size()); ++i) {
        const double z = values[i];
        // Searches again once `z` leaves the remembered gap. The negated comparison is also true
        // for NaN, which then counts as below the first marker.
        if ((below > 0 && !(FMarkers[below - 1].Z <= z)) || (below < Count() && FMarkers[below].Z <= z))
            below = CountUpTo(z);
        colors[i] = ColorAbove(below, z).ToRgb();
    }
}

void TPaletteMap::Rescale(TRange from, TRange to)
{
    // An empty source would divide by zero, and an empty target would merge the markers into one.
    if (from.Span() == 0 || to.Span() == 0 || from == to)
        return;
    for (TPaletteMarker& marker : FMarkers)
        marker.Z = std::lerp(to.Min, to.Max, (marker.Z - from.Min) / from.Span());
    *this = TPaletteMap(std::move(FMarkers));
}

void TPaletteMap::SpreadOver(TRange to)
{
    if (!FMarkers.empty())
        Rescale({FMarkers.front().Z, FMarkers.back().Z}, to);
}

int TPaletteMap::CountUpTo(double z) const
{
    // NaN fails the comparison at once and gives 0.
    const auto above =
        std::ranges::partition_point(FMarkers, [z](const TPaletteMarker& marker) { return marker.Z <= z; });
    return static_cast<int>(above - FMarkers.begin());
}

TColor TPaletteMap::ColorAbove(int countBelow, double z) const
{
    if (FMarkers.empty())
        return clBlack;
    if (countBelow == 0)
        return FMarkers.front().Color;
    if (countBelow == Count())
        return FMarkers.back().Color;
    const TPaletteMarker& lower = FMarkers[countBelow - 1];
    const TPaletteMarker& upper = FMarkers[countBelow];
    // Heights are distinct, so the divisor is not zero.
    return InterpolationColorBytes(lower.Color, upper.Color, (z - lower.Z) / (upper.Z - lower.Z));
}

void SetBoundariesLevel(TPaletteMap& markers, std::span<const std::uint16_t> counts, int largest, TRange heights,
                        double level)
{
    // The comparison is strict: 1000 at level 0.01 gives 10, and a bin of 10 does not pass.
    const auto passes = [threshold = std::trunc(largest * level)](int count) { return count > threshold; };
    // With no passing bin `first` is the bin count and `last` is -1, so the markers stay, as they
    // do for a single passing bin.
    const auto first = std::ranges::find_if(counts, passes) - counts.begin();
    const auto last = counts.rend() - std::find_if(counts.rbegin(), counts.rend(), passes) - 1;
    if (!(level > 0) || first >= last)
        return;
    const auto edge = [&](double bin) { return heights.Min + bin * heights.Span() / std::ssize(counts); };
    markers.SpreadOver({edge(first), edge(last)});
}

} // namespace zr::palette
