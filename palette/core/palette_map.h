#pragma once

#include "api/palette.h"

namespace zr::palette {

/// Markers in ascending height, at most one at each. Its operations are those of `IPalette`.
class TPaletteMap {
public:
    TPaletteMap() = default;
    /// Of two markers at one height the first stays; one whose height is not finite is dropped.
    explicit TPaletteMap(std::vector<TPaletteMarker> markers);

    const std::vector<TPaletteMarker>& Markers() const { return FMarkers; }
    int Count() const { return static_cast<int>(FMarkers.size()); }
    std::optional<TPaletteMarker> At(int index) const;

    int Add(TPaletteMarker marker);
    int Set(int index, TPaletteMarker marker);
    bool Delete(int index);

    int FindLower(double z) const { return CountUpTo(z) - 1; }
    int FindUpper(double z) const;
    int IndexOfPosition(double z) const;
    int IndexOfColor(TColor color) const;

    TColor GetColor(double z) const { return ColorAbove(CountUpTo(z), z); }
    void GetColors(std::span<const double> values, std::span<QRgb> colors) const;

    /// Moves the markers as the linear map from one range onto the other does. They stay where either is empty.
    void Rescale(TRange from, TRange to);
    /// Puts the outer markers at the ends of `to`; the others keep their proportions.
    void SpreadOver(TRange to);

private:
    /// How many markers lie at or below `z`; none for NaN.
    int CountUpTo(double z) const;
    TColor ColorAbove(int countBelow, double z) const;

    std::vector<TPaletteMarker> FMarkers;
};

/// Files and the clipboard keep the markers' positions in this range.
inline constexpr TRange RelativeRange{0, 1};

/// The range over which a palette is laid: that of a flat field reaches one unit up.
constexpr TRange PaletteRange(TRange heights)
{
    return {heights.Min, heights.Span() > 0 ? heights.Max : heights.Min + 1};
}

/// Spreads the markers over the bins whose count passes `level` times the `largest`, from the lower
/// edge of the first to the lower edge of the last. The bins cover `heights`.
void SetBoundariesLevel(TPaletteMap& markers, std::span<const std::uint16_t> counts, int largest, TRange heights,
                        double level);

} // namespace zr::palette
