/*
 * Queries and reshapes regions stored as horizontal runs. SpansOver is the search that
 * RegionContains and InvertRegion build on; it needs lines sorted by row and column, without
 * overlaps. TRegionMask spreads the runs out to one flag for each sample instead, for quick
 * colouring.
 */
#include "view2d/core/regions.h"

#include <algorithm>

namespace zr::view2d {

std::span<const TLine> SpansOver(const TLines& lines, int row, int first, int last)
{
    const auto begin = std::ranges::partition_point(
        lines, [=](const TLine& line) { return line.Y < row || (line.Y == row && line.X2 < first); });
    // The lines are returned whole, not clipped: columns 6 to 10 over runs 0 to 2, 5 to 8 and 10
    // to 12 give the last two.
    return {begin, std::find_if(begin, lines.end(), [=](const TLine& line) { return line.Y > row || line.X1 > last; })};
}

bool RegionContains(const TRegion& region, TPoint sample)
{
    return !SpansOver(region.Lines, sample.Y, sample.X, sample.X).empty();
}

bool IsolineContains(const TIsoline& isoline, TPoint sample)
{
    return std::ranges::any_of(isoline.Regions,
                               [sample](const TRegion& region) { return RegionContains(region, sample); });
}

void InvertRegion(TRegion& region, int nx, int ny)
{
    TLines gaps;
    for (int row = 0; row < ny; ++row) {
        int start = 0;
        for (const TLine& line : SpansOver(region.Lines, row, 0, nx - 1)) {
            // With 10 columns, runs 2 to 4 and 7 to 9 leave the gaps 0 to 1 and 5 to 6. A row
            // without runs becomes one full gap.
            if (line.X1 > start)
                gaps.push_back({start, line.X1 - 1, row});
            start = line.X2 + 1;
        }
        if (start < nx)
            gaps.push_back({start, nx - 1, row});
    }
    region.Lines = std::move(gaps);
    region.High = !region.High;
}

TRegionMask::TRegionMask(std::span<const TRegion> regions, int nx, int ny) : FNx(nx)
{
    for (const TRegion& region : regions) {
        for (const TLine& line : region.Lines) {
            // Allocated only once there is a line, so a mask without lines stays empty and Apply
            // leaves the colours alone.
            FInside.resize(FNx * ny);
            if (line.X2 < nx && line.Y < ny)
                std::fill_n(&FInside[line.Y * FNx + line.X1], line.X2 - line.X1 + 1, 1);
        }
    }
}

void TRegionMask::Apply(int column, int row, int step, std::span<QRgb> colors) const
{
    const std::size_t first = row * FNx + column;
    if (colors.empty() || first + (colors.size() - 1) * step >= FInside.size())
        return;
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = FInside[first + i * step] ? colors[i] : clBlack.ToRgb();
}

} // namespace zr::view2d
