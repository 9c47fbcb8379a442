/*
 * Ranks the samples of a tile, then slides each window over bit sets of those ranks to pick its
 * median. FilterBand cuts a band into parts narrow enough that all windows of a part fit in one
 * tile, and FilterPart takes them one by one. RankTile has to come first, as ToggleRow and Select
 * both read its tables. ToggleRow keeps each column's bits and running counts in step, and Select
 * relies on both describing the same rows.
 */
#include "processing/filters/core/median_ranks.h"

#include "platform/system/wide_vectors.h"

#include <bit>
#include <numeric>

namespace zr::filters {

namespace {

/// Sorts by the lowest `keyBits` bits of the upper half, a byte at a time.
void RadixSort(std::vector<std::uint64_t>& items, std::vector<std::uint64_t>& spare, int keyBits)
{
    spare.resize(items.size());
    // Each pass is stable, so the order by lower bytes survives the later ones. A range of 0 to
    // 899 has 10 key bits and takes two passes; a constant tile has none and stays as it is.
    for (int shift = 32; shift < 32 + keyBits; shift += 8) {
        std::array<int, 256> places{};
        for (const std::uint64_t item : items)
            ++places[item >> shift & 0xFF];
        // Turns the counts into the place where each byte's run starts: 3, 0, 2 becomes 0, 3, 3.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
        for (const std::uint64_t item : items)
            spare[places[item >> shift & 0xFF]++] = item;
        items.swap(spare);
    }
}

template <std::size_t Size>
void AddCounts(std::array<std::int16_t, Size>& sums, const std::int16_t* counts, int sign)
{
#pragma omp simd
    for (std::size_t i = 0; i < Size; ++i)
        sums[i] = static_cast<std::int16_t>(sums[i] + sign * counts[i]);
}

/// The place of the set bit that has `index` set bits below it.
int NthSetBit(std::uint64_t word, int index)
{
    // Halves the search range without branches. For bits 1, 2 and 4 and `index` 1, the step of
    // width 2 skips one set bit and moves to place 2, where the search ends. The word must hold
    // more than `index` set bits.
    int place = 0;
    for (int width = 32; width > 0; width /= 2) {
        const int below = std::popcount(word >> place & ((std::uint64_t{1} << width) - 1));
        const int beyond = -(index >= below);
        index -= below & beyond;
        place += width & beyond;
    }
    return place;
}

} // namespace

bool TRankMedian::Suits(const TFilterTask& task)
{
    // Beyond this a tile is nearly all margin.
    return std::max(task.HalfWidth(), task.HalfHeight()) <= 28;
}

void TRankMedian::RankTile(const TFilterTask& task, const TRect& tile)
{
    std::int32_t lowest = task.SourceRow(tile.Top)[tile.Left];
    std::int32_t highest = lowest;
    for (int y = tile.Top; y <= tile.Bottom; ++y) {
        for (const std::int32_t value : std::span(task.SourceRow(y) + tile.Left, tile.Columns())) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    // Subtracts in 64 bits, because the distance between two 32-bit samples can exceed the signed
    // range, yet fits an unsigned key.
    const auto keyOf = [lowest](std::int32_t value) {
        return static_cast<std::uint32_t>(std::int64_t{value} - lowest);
    };

    auto& [items, spare] = FSortBuffers;
    items.resize(static_cast<std::size_t>(tile.Columns()) * tile.Rows());
    for (int row = 0; row < tile.Rows(); ++row) {
        const std::int32_t* values = task.SourceRow(tile.Top + row) + tile.Left;
        // The lower half holds the cell with a stride of `TileSize` even in a narrower tile, as
        // ToggleRow looks cells up that way. Equal values still get ranks of their own, so a
        // window has one bit per cell.
        for (int column = 0; column < tile.Columns(); ++column)
            items[row * tile.Columns() + column] =
                std::uint64_t{keyOf(values[column])} << 32 | (row * TileSize + column);
    }
    RadixSort(items, spare, static_cast<int>(std::bit_width(keyOf(highest))));

    for (std::size_t rank = 0; rank < items.size(); ++rank) {
        FValueOfRank[rank] = static_cast<std::int32_t>(static_cast<std::int64_t>(items[rank] >> 32) + lowest);
        FRankOfCell[items[rank] % Cells] = static_cast<std::uint16_t>(rank);
    }
}

void TRankMedian::ToggleRow(int row, int columns, int sign)
{
    // Read from `Words` - w on, this is 0 before word w and 1 from there.
    static constexpr auto step = [] {
        std::array<std::int16_t, 2 * Words> values{};
        std::fill(values.begin() + Words, values.end(), 1);
        return values;
    }();

    for (int column = 0; column < columns; ++column) {
        const int rank = FRankOfCell[row * TileSize + column];
        // The same flip sets the bit of an entering row and clears that of a leaving one.
        FColumnBits[rank / WordBits][column] ^= std::uint64_t{1} << rank % WordBits;
        // Rank 130 lies in word 2, so words 0 and 1 get 0 and words 2 to 63 get `sign`.
        AddCounts(FColumnCounts[column], &step[Words - rank / WordBits], sign);
    }
}

std::int32_t TRankMedian::Select(const TCounts& window, int index, int firstColumn, int lastColumn) const
{
    // Counts are cumulative, so the number of them not above `index` is the word sought: with 2,
    // 5, 9 and index 5 it is word 2, and the bit wanted there is number 5 - 5 = 0.
    std::int16_t word = 0;
    for (const std::int16_t count : window)
        word += count <= static_cast<std::int16_t>(index);

    std::uint64_t bits = 0;
    for (int column = firstColumn; column <= lastColumn; ++column)
        bits |= FColumnBits[word][column];
    return FValueOfRank[word * WordBits + NthSetBit(bits, index - (word > 0 ? window[word - 1] : 0))];
}

ZR_WIDE_VECTORS void TRankMedian::FilterPart(const TFilterTask& task, const TRect& part, const TRect& tile)
{
    RankTile(task, tile);
    FColumnBits = {};
    FColumnCounts = {};

    // The rows and columns inside the window, counted in the tile; the ends lie one past them.
    int top = 0;
    int rowEnd = 0;
    for (int y = part.Top; y <= part.Bottom; ++y) {
        for (; rowEnd < std::min(y + task.HalfHeight() + 1 - tile.Top, tile.Rows()); ++rowEnd)
            ToggleRow(rowEnd, tile.Columns(), 1);
        for (; top < y - task.HalfHeight() - tile.Top; ++top)
            ToggleRow(top, tile.Columns(), -1);

        // Starts afresh on each row, since the column counts have changed; the first sample then
        // adds every column of its window.
        TCounts window{};
        int left = 0;
        int columnEnd = 0;
        for (int x = part.Left; x <= part.Right; ++x) {
            for (; columnEnd < std::min(x + task.HalfWidth() + 1 - tile.Left, tile.Columns()); ++columnEnd)
                AddCounts(window, FColumnCounts[columnEnd].data(), 1);
            for (; left < x - task.HalfWidth() - tile.Left; ++left)
                AddCounts(window, FColumnCounts[left].data(), -1);
            // The index follows the cells really inside: 15 give index 7, the middle, and a cut
            // window of 6 gives 3, the upper of the two middle ones.
            task.DestinationRow(y)[x] = Select(window, (rowEnd - top) * (columnEnd - left) / 2, left, columnEnd - 1);
        }
    }
}

void TRankMedian::FilterBand(const TFilterTask& task, const TRect& band)
{
    // With a half width of 10, parts are 44 columns wide, and 10 more on either side fill the 64
    // of a tile.
    const int columns = TileSize - 2 * task.HalfWidth();
    for (int left = band.Left; left <= band.Right; left += columns) {
        const TRect part{left, band.Top, std::min(left + columns - 1, band.Right), band.Bottom};
        FilterPart(task, part, task.WindowOf(part));
    }
}

} // namespace zr::filters
