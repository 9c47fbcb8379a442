#pragma once

#include "processing/filters/core/filter_task.h"

#include <array>

namespace zr::filters {

/// Medians of middle-sized windows, at a cost that hardly grows with them.
///
/// The matrix is taken in tiles of 64 by 64 samples, and each tile's values are replaced once by
/// their ranks. A window is then a set of 4096 bits, in 64 words, and its median the k-th set bit.
/// Each tile column keeps the bits of its rows inside the window, and how many lie in or below each
/// word. Sliding adds one column's counts and subtracts another's, which tells the median's word;
/// only that word of the window is ever put together.
class TRankMedian {
public:
    static constexpr int TileSize = 64;

    static bool Suits(const TFilterTask& task);
    static int BandRows(const TFilterTask& task) { return TileSize - 2 * task.HalfHeight(); }

    void FilterBand(const TFilterTask& task, const TRect& band);

private:
    static constexpr int Cells = TileSize * TileSize;
    static constexpr int WordBits = 64;
    static constexpr int Words = Cells / WordBits;
    using TCounts = std::array<std::int16_t, Words>;

    void RankTile(const TFilterTask& task, const TRect& tile);
    void FilterPart(const TFilterTask& task, const TRect& part, const TRect& tile);
    /// `sign` is 1 for a row of the tile that enters the windows, and -1 for one that leaves.
    void ToggleRow(int row, int columns, int sign);
    std::int32_t Select(const TCounts& window, int index, int firstColumn, int lastColumn) const;

    std::array<std::int32_t, Cells> FValueOfRank;
    std::array<std::uint16_t, Cells> FRankOfCell;
    std::array<std::array<std::uint64_t, TileSize>, Words> FColumnBits;
    std::array<TCounts, TileSize> FColumnCounts;
    std::array<std::vector<std::uint64_t>, 2> FSortBuffers;
};

} // namespace zr::filters
