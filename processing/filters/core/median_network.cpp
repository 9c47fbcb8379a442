#include "processing/filters/core/median_network.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zr::filters {

namespace {

/// Four and eight samples that each operation handles at once.
using TLanes4 = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
using TLanes8 = std::int32_t __attribute__((vector_size(8 * sizeof(std::int32_t))));

template <class TValue>
constexpr int Lanes = sizeof(TValue) / sizeof(std::int32_t);

/// The columns that one pass down the ring of sorted rows of 5 x 5 windows covers, so that the ring
/// stays in the nearest cache.
constexpr int StripWidth = 256;
/// The distance between two buffer rows: a little more than a strip and the columns around it, so that
/// they do not share the low address bits of each other, of the source or of the destination, and a
/// whole number of cache lines.
constexpr int BufferStride = StripWidth + 48;

// The helpers below are always inlined, so that each is compiled for the instructions of the path that
// calls it and the values stay in registers. No vector crosses a call, so how one would is of no concern.
#pragma GCC diagnostic ignored "-Wpsabi"

template <class TValue>
[[gnu::always_inline]] inline TValue Load(const std::int32_t* at)
{
    TValue value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class TValue>
[[gnu::always_inline]] inline void Store(std::int32_t* at, const TValue& value)
{
    std::memcpy(at, &value, sizeof value);
}

template <class TValue>
[[gnu::always_inline]] inline TValue Lower(const TValue& a, const TValue& b)
{
    return a < b ? a : b;
}

template <class TValue>
[[gnu::always_inline]] inline TValue Upper(const TValue& a, const TValue& b)
{
    return a < b ? b : a;
}

template <class TValue>
[[gnu::always_inline]] inline TValue MiddleOf(const TValue& a, const TValue& b, const TValue& c)
{
    return Upper(Lower(a, b), Lower(Upper(a, b), c));
}

/// A list of index pairs that is made at compile time.
struct TPairs {
    std::array<std::pair<int, int>, 128> Items{};
    int Count = 0;

    constexpr void Add(int first, int second) { Items.at(Count++) = {first, second}; }
};

/// The exchanges of Batcher's odd-even merge sort.
constexpr TPairs SortingNetwork(int size)
{
    TPairs exchanges;
    for (int run = 1; run < size; run *= 2) {
        for (int distance = run; distance >= 1; distance /= 2) {
            for (int first = distance % run; first + distance < size; first += 2 * distance) {
                for (int i = first; i < std::min(first + distance, size - distance); ++i) {
                    if (i / (2 * run) == (i + distance) / (2 * run))
                        exchanges.Add(i, i + distance);
                }
            }
        }
    }
    return exchanges;
}

/// Sorts each lane of `values` on its own. The loop is unrolled, so the exchanges whose results nobody
/// reads are dropped by the compiler.
template <int Size, class TValue>
[[gnu::always_inline]] inline void Sort(std::array<TValue, Size>& values)
{
    static constexpr TPairs network = SortingNetwork(Size);
#pragma GCC unroll 128
    for (int step = 0; step < network.Count; ++step) {
        const auto [first, second] = network.Items[step];
        const TValue a = values[first];
        const TValue b = values[second];
        values[first] = Lower(a, b);
        values[second] = Upper(a, b);
    }
}

/// Where the median can lie among 5 x 5 values whose rows and then columns are sorted. A cell is no
/// less than those above and left of it and no more than those below and right, which bounds its rank;
/// the median, of rank 12, is the value of rank 12 less the count of the cells `below` it for certain
/// among the cells whose bounds hold rank 12, since the other cells lie above it.
constexpr TPairs MedianCells(bool below)
{
    constexpr int size = 5;
    constexpr int rank = size * size / 2;
    TPairs cells;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const bool under = size * size - (size - row) * (size - column) < rank;
            if (under == below && (below || (row + 1) * (column + 1) - 1 <= rank))
                cells.Add(row, column);
        }
    }
    return cells;
}

/// The first column and the count of the strip that starts at `left` of a run that ends at `right` and
/// holds at least one value's lanes. A last strip narrower than that overlaps the one before.
template <class TValue>
[[gnu::always_inline]] inline std::pair<int, int> Strip(int left, int right)
{
    const int count = std::min(StripWidth, right - left + 1);
    if (count < Lanes<TValue>)
        return {right + 1 - Lanes<TValue>, Lanes<TValue>};
    return {left, count};
}

/// Calls `visit` with the first column of each run of lanes in [0, `count`), which holds at least one:
/// the last run overlaps the one before when the count is not a multiple of the lanes.
template <int Lanes, class Visit>
[[gnu::always_inline]] inline void ForEachRun(int count, Visit visit)
{
    int x = 0;
    for (; x + Lanes <= count; x += Lanes)
        visit(x);
    if (x < count)
        visit(count - Lanes);
}

/// Makes the compiler hold the three values in vector registers from here on rather than read them again
/// for each operation that takes them: the reads, which cross cache lines as often as not, are what the
/// 3 x 3 kernel waits on.
template <class TValue>
[[gnu::always_inline]] inline void KeepInRegisters(TValue& a, TValue& b, TValue& c)
{
    if constexpr (!std::is_same_v<TValue, std::int32_t>)
        asm("" : "+x"(a), "+x"(b), "+x"(c));
}

/// The low, middle and high of three values.
template <class TValue>
struct TSorted3 {
    TValue Low, Middle, High;
};

/// The values at `at` and the two right of it, sorted.
template <class TValue>
[[gnu::always_inline]] inline TSorted3<TValue> SortedAcross(const std::int32_t* at)
{
    TValue a = Load<TValue>(at);
    TValue b = Load<TValue>(at + 1);
    TValue c = Load<TValue>(at + 2);
    KeepInRegisters(a, b, c);
    const TValue low = Lower(a, b);
    const TValue high = Upper(a, b);
    return {Lower(low, c), Upper(low, Lower(high, c)), Upper(high, c)};
}

/// The median of a whole 3 x 3 window from its three rows, each sorted across: the middle of the
/// largest low, the middle middle and the smallest high.
template <class TValue>
[[gnu::always_inline]] inline TValue MedianOfSorted(const TSorted3<TValue>& a, const TSorted3<TValue>& b,
                                                    const TSorted3<TValue>& c)
{
    return MiddleOf(Upper(Upper(a.Low, b.Low), c.Low), MiddleOf(a.Middle, b.Middle, c.Middle),
                    Lower(Lower(a.High, b.High), c.High));
}

/// The medians of whole 3 x 3 windows in `rows` rows, one run of lanes wide, from the values `row`
/// points to, one row above and one column left of the first window's centre, into `medians`. Each row is
/// sorted across once, for the three windows above, at and below it, and the work goes down two rows at a
/// time: the two windows share the two rows between them, whose largest low, smallest high and order of
/// middles are found once for both.
template <class TValue>
[[gnu::always_inline]] inline void RunMedians3(const std::int32_t* row, std::ptrdiff_t stride, int rows,
                                               std::int32_t* medians, std::ptrdiff_t medianStride)
{
    TSorted3<TValue> above = SortedAcross<TValue>(row);
    TSorted3<TValue> at = SortedAcross<TValue>(row + stride);
    int k = 0;
#pragma GCC unroll 4
    for (; k + 1 < rows; k += 2) {
        const TSorted3<TValue> next = SortedAcross<TValue>(row + (k + 2) * stride);
        const TSorted3<TValue> below = SortedAcross<TValue>(row + (k + 3) * stride);
        const TValue low = Upper(at.Low, next.Low);
        const TValue high = Lower(at.High, next.High);
        const TValue lowerMiddle = Lower(at.Middle, next.Middle);
        const TValue upperMiddle = Upper(at.Middle, next.Middle);
        const auto median = [&](const TSorted3<TValue>& outer) __attribute__((always_inline))
        {
            return MiddleOf(Upper(low, outer.Low), Upper(lowerMiddle, Lower(upperMiddle, outer.Middle)),
                            Lower(high, outer.High));
        };
        Store(medians + k * medianStride, median(above));
        Store(medians + (k + 1) * medianStride, median(below));
        above = next;
        at = below;
    }
    if (k < rows)
        Store(medians + k * medianStride, MedianOfSorted(above, at, SortedAcross<TValue>(row + (k + 2) * stride)));
}

/// The rows of 3 x 3 windows that a band works out in one pass down each run of lanes: they and the two
/// around them still fit in the ways of one set of lines of the nearest cache when the rows are a whole
/// number of pages long.
constexpr int PassRows3 = 6;

/// The distance between two rows of staged medians of 3 x 3 windows, in samples beyond the rows of the
/// source: a cache line, so that rows a whole number of pages long do not all fall in one set of lines of
/// the nearest cache.
constexpr int StagingPadding = 16;

/// The medians of whole 3 x 3 windows in rows `top` to `bottom` and columns `left` to `right`, in passes
/// of a few rows down each run of lanes in turn.
///
/// The medians of a pass go to `staging` first, whose rows lie far from those of the source in the low
/// bits of their addresses, and are copied to the destination row by row. Stored right into the
/// destination, a median could share those bits with the values that are read just after it, as it does
/// whenever the two matrices begin at the same place in a page and the rows are a whole number of pages
/// long, and each of those reads would wait until the median is written.
template <class TValue>
[[gnu::always_inline]] inline void WholeMedians3(const TFilterTask& task, int top, int bottom, int left, int right,
                                                 std::int32_t* staging)
{
    const int count = right - left + 1;
    const int stagingStride = task.Nx + StagingPadding;
    for (int passTop = top; passTop <= bottom; passTop += PassRows3) {
        const int rows = std::min(PassRows3, bottom - passTop + 1);
        const std::int32_t* first = task.SourceRow(passTop - 1) + left - 1;
        ForEachRun<Lanes<TValue>>(
            count, [&](int x) __attribute__((always_inline)) {
                // A whole pass is unrolled, so that the rows move along the registers without copies.
                if (rows == PassRows3)
                    RunMedians3<TValue>(first + x, task.Nx, PassRows3, staging + x, stagingStride);
                else
                    RunMedians3<TValue>(first + x, task.Nx, rows, staging + x, stagingStride);
            });
        for (int k = 0; k < rows; ++k) {
            std::memcpy(task.DestinationRow(passTop + k) + left, staging + k * stagingStride,
                        count * sizeof(std::int32_t));
        }
    }
}

/// Where the staged medians of a 3 x 3 pass begin in `buffers`, which hold a page and a pass's rows: 1536
/// bytes past the source's first column in the low bits of the addresses. A staged row is only a cache line
/// longer than one of the source, so that the rows of a pass stay far from those of the source in those bits.
inline std::int32_t* Staging(const TFilterTask& task, int top, int left, std::int32_t* buffers)
{
    constexpr std::uintptr_t page = 4096;
    constexpr std::uintptr_t apart = 1536;
    const auto source = reinterpret_cast<std::uintptr_t>(task.SourceRow(top) + left);
    const auto start = reinterpret_cast<std::uintptr_t>(buffers);
    return buffers + (source + apart - start) % page / sizeof(std::int32_t);
}

/// The medians of whole 5 x 5 windows in rows `top` to `bottom` and columns `left` to `right`. Each row
/// is sorted across the window's width once, for all its columns together, and kept in a ring of five
/// while the windows below still hold it; a window's median then needs only the columns of its sorted
/// rows, sorted in turn, and the cells of the grid where the median can lie. The work goes down strips
/// of columns, so that what is kept stays in the cache.
template <class TValue>
[[gnu::always_inline]] inline void WholeMedians5(const TFilterTask& task, int top, int bottom, int left, int right,
                                                 std::int32_t* ring)
{
    constexpr int lanes = Lanes<TValue>;
    constexpr int size = 5;
    const auto slot = [ring](int y) { return ring + (y % size) * size * BufferStride; };
    for (int next = left; next <= right; next += StripWidth) {
        const auto [stripLeft, count] = Strip<TValue>(next, right);
        int sortedRows = top - 2;
        for (int y = top; y <= bottom; ++y) {
            for (; sortedRows <= y + 2; ++sortedRows) {
                const std::int32_t* row = task.SourceRow(sortedRows) + stripLeft - 2;
                std::int32_t* sorted = slot(sortedRows);
                for (int i = 0; i < count; i += lanes) {
                    const int x = std::min(i, count - lanes);
                    std::array<TValue, size> across;
                    for (int k = 0; k < size; ++k)
                        across[k] = Load<TValue>(row + x + k);
                    Sort<size>(across);
                    for (int k = 0; k < size; ++k)
                        Store(sorted + k * BufferStride + x, across[k]);
                }
            }
            std::array<const std::int32_t*, size> rows;
            for (int r = 0; r < size; ++r)
                rows[r] = slot(y - 2 + r);
            std::int32_t* medians = task.DestinationRow(y) + stripLeft;
            for (int i = 0; i < count; i += lanes) {
                const int x = std::min(i, count - lanes);
                std::array<std::array<TValue, size>, size> grid;
                for (int k = 0; k < size; ++k) {
                    for (int r = 0; r < size; ++r)
                        grid[k][r] = Load<TValue>(rows[r] + k * BufferStride + x);
                    Sort<size>(grid[k]);
                }
                static constexpr TPairs cells = MedianCells(false);
                std::array<TValue, cells.Count> candidates;
                for (int c = 0; c < cells.Count; ++c)
                    candidates[c] = grid[cells.Items[c].second][cells.Items[c].first];
                Sort<cells.Count>(candidates);
                Store(medians + x, candidates[size * size / 2 - MedianCells(true).Count]);
            }
        }
    }
}

template <class TValue>
[[gnu::always_inline]] inline void WholeMedians(const TFilterTask& task, int top, int bottom, int left, int right,
                                                std::int32_t* buffers)
{
    if (task.HalfWidth() == 1)
        WholeMedians3<TValue>(task, top, bottom, left, right, Staging(task, top, left, buffers));
    else
        WholeMedians5<TValue>(task, top, bottom, left, right, buffers);
}

/// The median of the `Rows` x `Columns` values from `corner`: the upper of the two middle values when
/// their count is even.
template <class TValue, int Rows, int Columns>
[[gnu::always_inline]] inline void CutMedian(const std::int32_t* corner, int stride, std::int32_t* median)
{
    std::array<TValue, Rows * Columns> values;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c)
            values[r * Columns + c] = Load<TValue>(corner + r * stride + c);
    }
    Sort<Rows * Columns>(values);
    Store(median, values[Rows * Columns / 2]);
}

/// The same for a window that the border cuts to `rows` x `columns` values. A cut 3 x 3 window keeps
/// two or three of its rows and of its columns, a cut 5 x 5 one three to five, and not all of both.
template <class TValue>
[[gnu::always_inline]] inline void CutMedian(const std::int32_t* corner, int stride, int rows, int columns,
                                             std::int32_t* median)
{
    switch (rows * 10 + columns) {
    case 22:
        return CutMedian<TValue, 2, 2>(corner, stride, median);
    case 23:
        return CutMedian<TValue, 2, 3>(corner, stride, median);
    case 32:
        return CutMedian<TValue, 3, 2>(corner, stride, median);
    case 33:
        return CutMedian<TValue, 3, 3>(corner, stride, median);
    case 34:
        return CutMedian<TValue, 3, 4>(corner, stride, median);
    case 35:
        return CutMedian<TValue, 3, 5>(corner, stride, median);
    case 43:
        return CutMedian<TValue, 4, 3>(corner, stride, median);
    case 44:
        return CutMedian<TValue, 4, 4>(corner, stride, median);
    case 45:
        return CutMedian<TValue, 4, 5>(corner, stride, median);
    case 53:
        return CutMedian<TValue, 5, 3>(corner, stride, median);
    case 54:
        return CutMedian<TValue, 5, 4>(corner, stride, median);
    default:
        __builtin_unreachable();
    }
}

/// The medians of the band: whole windows by the kernel of their size, cut ones from the values that the
/// border leaves, many columns at once along the first and last rows.
template <class TValue>
[[gnu::always_inline]] inline void Medians(const TFilterTask& task, const TRect& band, std::int32_t* buffers)
{
    constexpr int lanes = Lanes<TValue>;
    const int half = task.HalfWidth();
    const int innerLeft = std::max(band.Left, half);
    const int innerRight = std::min(band.Right, task.Nx - 1 - half);
    const int innerTop = std::max(band.Top, half);
    const int innerBottom = std::min(band.Bottom, task.Ny - 1 - half);
    const int innerWidth = innerRight - innerLeft + 1;

    if (innerWidth > 0 && innerTop <= innerBottom) {
        if (innerWidth >= lanes)
            WholeMedians<TValue>(task, innerTop, innerBottom, innerLeft, innerRight, buffers);
        else
            WholeMedians<std::int32_t>(task, innerTop, innerBottom, innerLeft, innerRight, buffers);
    }

    for (int y = band.Top; y <= band.Bottom; ++y) {
        const int firstRow = std::max(0, y - half);
        const int rowCount = std::min(task.Ny - 1, y + half) - firstRow + 1;
        const std::int32_t* windowRows = task.SourceRow(firstRow);
        std::int32_t* medians = task.DestinationRow(y);
        const bool cutRow = y < innerTop || y > innerBottom;
        // Along a row that the top or bottom cuts, the windows of whole width go many at once.
        if (cutRow && innerWidth >= lanes) {
            for (int i = 0; i < innerWidth; i += lanes) {
                const int x = innerLeft + std::min(i, innerWidth - lanes);
                CutMedian<TValue>(windowRows + x - half, task.Nx, rowCount, 2 * half + 1, medians + x);
            }
        }
        const bool innerDone = innerWidth > 0 && (!cutRow || innerWidth >= lanes);
        for (int x = band.Left; x <= band.Right; ++x) {
            if (x == innerLeft && innerDone)
                x = innerRight + 1;
            if (x > band.Right)
                break;
            const int firstColumn = std::max(0, x - half);
            const int columnCount = std::min(task.Nx - 1, x + half) - firstColumn + 1;
            CutMedian<std::int32_t>(windowRows + firstColumn, task.Nx, rowCount, columnCount, medians + x);
        }
    }
}

void PlainMedians(const TFilterTask& task, const TRect& band, std::int32_t* buffers)
{
    Medians<TLanes4>(task, band, buffers);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] void WideMedians(const TFilterTask& task, const TRect& band, std::int32_t* buffers)
{
    Medians<TLanes8>(task, band, buffers);
}
#else
void WideMedians(const TFilterTask& task, const TRect& band, std::int32_t* buffers)
{
    PlainMedians(task, band, buffers);
}
#endif

} // namespace

bool TNetworkMedian::Suits(const TFilterTask& task)
{
    return task.HalfWidth() == task.HalfHeight() && (task.HalfWidth() == 1 || task.HalfWidth() == 2);
}

TVectorPath TNetworkMedian::Fastest()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? TVectorPath::Wide : TVectorPath::Plain;
#else
    return TVectorPath::Plain;
#endif
}

void TNetworkMedian::FilterBand(const TFilterTask& task, const TRect& band)
{
    // A page and a pass's rows of staged medians for 3 x 3 windows, a ring of five rows of five ranks for
    // 5 x 5 ones.
    const std::size_t size =
        task.HalfWidth() == 1
            ? 4096 / sizeof(std::int32_t) + PassRows3 * static_cast<std::size_t>(task.Nx + StagingPadding)
            : 25 * BufferStride;
    FBuffers.resize(size);
    (FPath == TVectorPath::Wide ? WideMedians : PlainMedians)(task, band, FBuffers.data());
}

} // namespace zr::filters
