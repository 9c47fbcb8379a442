#pragma once

#include "api/types.h"

#include <span>
#include <vector>

namespace zr::view2d {

/// The samples `X1` to `X2`, both included, of row `Y`.
struct TLine {
    int X1 = 0;
    int X2 = 0;
    int Y = 0;

    constexpr bool operator==(const TLine&) const = default;
};

/// Sorted by row, then by column. Spans never touch within a row.
using TLines = std::vector<TLine>;

/// The samples at or above (`High`) or at or below `Level` that hang together.
struct TRegion {
    TLines Lines;
    /// Where an island was grown from.
    TPoint Seed;
    double Level = 0;
    bool High = false;
};

/// All regions of one level, in the order of their first samples.
struct TIsoline {
    std::vector<TRegion> Regions;
    TPoint Seed;
    double Level = 0;
    bool High = false;
};

/// The spans of `row` that reach into the columns `first` to `last`.
std::span<const TLine> SpansOver(const TLines& lines, int row, int first, int last);

bool RegionContains(const TRegion& region, TPoint sample);
bool IsolineContains(const TIsoline& isoline, TPoint sample);

/// Makes the region the rest of an `nx` by `ny` matrix, and tops of valleys or valleys of tops.
void InvertRegion(TRegion& region, int nx, int ny);

/// Blacks out what lies outside some regions, row by row.
class TRegionMask {
public:
    TRegionMask() = default;
    TRegionMask(std::span<const TRegion> regions, int nx, int ny);

    /// Without any span nothing is masked.
    bool IsEmpty() const { return FInside.empty(); }
    /// `colors` are those of `row` from `column` on, each `step` columns after the one before.
    void Apply(int column, int row, int step, std::span<QRgb> colors) const;

private:
    std::size_t FNx = 0;
    std::vector<std::uint8_t> FInside;
};

} // namespace zr::view2d
