#pragma once

#include "api/types.h"

#include <optional>
#include <span>

namespace zr {

struct TPaletteMarker {
    /// In the field's Z units.
    double Z = 0;
    TColor Color;

    bool operator==(const TPaletteMarker&) const = default;
};

/// A matrix field's colours: its companion `CompanionName`, cast. Markers are indexed in ascending
/// height, and no two have the same. The companion goes with `ZRE_DETACH`.
class IPalette {
public:
    static constexpr char CompanionName[] = "TPalette";

    virtual int GetCount() const = 0;
    /// Answers the index of the marker at `z`; one that was there keeps its colour.
    virtual int AddMarker(double z, TColor color) = 0;
    /// Removes the marker and adds it anew; -1 for an invalid index.
    virtual int SetMarker(int index, double z, TColor color) = 0;
    virtual bool DeleteMarker(int index) = 0;
    /// Interpolated between the neighbouring markers, the end colours beyond them, black without markers.
    virtual TColor GetColor(double z) const = 0;
    /// `GetColor` for a run of values, such as a matrix row.
    virtual void GetColors(std::span<const double> values, std::span<QRgb> colors) const = 0;
    /// Black for an invalid index.
    virtual TColor GetMarkerColor(int index) const = 0;
    virtual std::optional<TPaletteMarker> GetMarker(int index) const = 0;
    /// These four answer an index, or -1: the last marker at or below `z`, the first one above `z`,
    /// the one at exactly `z`, the lowest one of that colour.
    virtual int FindLower(double z) const = 0;
    virtual int FindUpper(double z) const = 0;
    virtual int IndexOfPosition(double z) const = 0;
    virtual int IndexOfColor(TColor color) const = 0;
    /// Moves the markers with the field's range, and announces the change.
    virtual void Update() = 0;

protected:
    ~IPalette() = default;
};

} // namespace zr
