#include "processing/filters/core/median_network.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace zr::filters {

namespace {

/// The columns of one strip. The sorted rows of its windows, 25 of them for a 5 x 5 window, then take
/// 12.5 KiB.
constexpr int StripWidth = 128;
/// The distance between two sorted rows of a strip: a little more than the strip, so that they do not
/// share the low address bits of each other, of the source or of the destination.
constexpr int RankStride = StripWidth + 24;

/// Four and eight samples that each operation handles at once.
using TLanes4 = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
using TLanes8 = std::int32_t __attribute__((vector_size(8 * sizeof(std::int32_t))));

/// Calls `visit` with the constants 0 to `Count` - 1, so that the loop is gone before vectorising.
template <int Count, class Visit>
void Unrolled(Visit visit)
{
    [&]<int... Index>(std::integer_sequence<int, Index...>)
    {
        (visit(std::integral_constant<int, Index>()), ...);
    }
    (std::make_integer_sequence<int, Count>());
}

/// A list of index pairs that is made at compile time.
struct TPairs {
    std::array<std::pair<int, int>, 64> Items{};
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

/// Sorts each lane of `values` on its own. Exchanges whose results nobody reads are dropped by the compiler.
template <int Size, class TValue>
void Sort(std::array<TValue, Size>& values)
{
    static constexpr TPairs network = SortingNetwork(Size);
    Unrolled<network.Count>([&](auto step) {
        constexpr std::pair<int, int> exchange = network.Items[step];
        const TValue a = values[exchange.first];
        const TValue b = values[exchange.second];
        values[exchange.first] = a < b ? a : b;
        values[exchange.second] = a < b ? b : a;
    });
}

/// Where the value of rank `Rank` (from 0) can lie among `Rows` x `Columns` values whose rows and then
/// columns are sorted. A cell is no less than those above and left of it and no more than those below
/// and right, which bounds its rank; the value is that of rank `Rank` - `Below` among the cells whose
/// bounds hold it, since `Below` cells lie below it for certain and the others above.
template <int Rows, int Columns, int Rank>
struct TCandidates {
    static constexpr TPairs Make(bool below)
    {
        TPairs cells;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const bool under = Rows * Columns - (Rows - row) * (Columns - column) < Rank;
                if (under == below && (below || (row + 1) * (column + 1) - 1 <= Rank))
                    cells.Add(row, column);
            }
        }
        return cells;
    }

    static constexpr TPairs Cells = Make(false);
    static constexpr int Below = Make(true).Count;
};

template <class TValue>
void Load(const std::int32_t* at, TValue& value)
{
    std::memcpy(&value, at, sizeof value);
}

template <class TValue>
void Store(std::int32_t* at, const TValue& value)
{
    std::memcpy(at, &value, sizeof value);
}

/// Calls `visit` with a type and the first of the columns in [0, `width`) that a value of it holds: runs
/// of `TVector` as far as they go and a last one that overlaps the one before, or single samples when
/// the width is less than one run.
template <class TVector, class Visit>
void ForEachRun(int width, Visit visit)
{
    constexpr int lanes = sizeof(TVector) / sizeof(std::int32_t);
    if (width < lanes) {
        for (int i = 0; i < width; ++i)
            visit(std::type_identity<std::int32_t>(), i);
        return;
    }
    for (int i = 0; i + lanes <= width; i += lanes)
        visit(std::type_identity<TVector>(), i);
    if (width % lanes != 0)
        visit(std::type_identity<TVector>(), width - lanes);
}

/// Calls `visit` with the constant `First` <= count <= `Last` that equals `count`.
template <int First, int Last, class Visit>
void WithConstant(int count, Visit visit)
{
    if constexpr (First < Last) {
        if (count != First)
            return WithConstant<First + 1, Last>(count, visit);
    }
    visit(std::integral_constant<int, First>());
}

/// The median of `Rows` x `Columns` values, `window`[column][row], whose rows and then columns are sorted.
template <int Rows, int Columns, class TValue>
void MedianOfGrid(const std::array<std::array<TValue, Rows>, Columns>& window, std::int32_t* median)
{
    using TChosen = TCandidates<Rows, Columns, Rows * Columns / 2>;
    static constexpr TPairs cells = TChosen::Cells;
    std::array<TValue, cells.Count> candidates;
    Unrolled<cells.Count>([&](auto i) { candidates[i] = window[cells.Items[i].second][cells.Items[i].first]; });
    Sort<cells.Count>(candidates);
    Store(median, candidates[Rows * Columns / 2 - TChosen::Below]);
}

/// Sorts `Columns` neighbours for each column of a run of `row`, which starts where the run's first
/// window does: rank k goes to `sorted`[k x RankStride].
template <class TValue, int Columns>
void SortAcross(const std::int32_t* row, std::int32_t* sorted)
{
    std::array<TValue, Columns> values;
    Unrolled<Columns>([&](auto k) { Load(row + k, values[k]); });
    Sort<Columns>(values);
    Unrolled<Columns>([&](auto k) { Store(sorted + k * RankStride, values[k]); });
}

/// The medians of the windows whose `Rows` rows of `Columns` values, each sorted across, are at
/// `rows`: rank k of row r at `rows`[r][k x RankStride].
template <class TValue, int Rows, int Columns>
void MedianOfSortedRows(const std::array<const std::int32_t*, Rows>& rows, int offset, std::int32_t* medians)
{
    std::array<std::array<TValue, Rows>, Columns> window;
    Unrolled<Columns>([&](auto k) {
        Unrolled<Rows>([&](auto r) { Load(rows[r] + k * RankStride + offset, window[k][r]); });
        Sort<Rows>(window[k]);
    });
    MedianOfGrid<Rows, Columns>(window, medians);
}

/// The medians of the samples in columns `left` to `left` + `width` - 1 of the band's rows, whose
/// windows span `Columns` columns from `windowLeft` columns right of the sample, and up to `Size` rows,
/// which the first and last rows of the matrix cut. The rows are sorted across strip by strip, from
/// the top down, each once; `sorted` is room for the last `Size` of them.
template <class TVector, int Size, int Columns>
void Medians(const TFilterTask& task, const TRect& band, int left, int width, int windowLeft, std::int32_t* sorted)
{
    constexpr int half = Size / 2;
    for (int stripLeft = left; stripLeft < left + width; stripLeft += StripWidth) {
        const int stripWidth = std::min(StripWidth, left + width - stripLeft);
        const auto slot = [&](int y) { return sorted + (y % Size) * Columns * RankStride; };
        int sortedRows = std::max(0, band.Top - half);
        for (int y = band.Top; y <= band.Bottom; ++y) {
            const int first = std::max(0, y - half);
            const int last = std::min(task.Ny - 1, y + half);
            for (; sortedRows <= last; ++sortedRows) {
                const std::int32_t* row = task.SourceRow(sortedRows) + stripLeft + windowLeft;
                ForEachRun<TVector>(stripWidth, [&]<class TValue>(std::type_identity<TValue>, int i) {
                    SortAcross<TValue, Columns>(row + i, slot(sortedRows) + i);
                });
            }
            std::int32_t* medians = task.DestinationRow(y) + stripLeft;
            WithConstant<half + 1, Size>(last - first + 1, [&](auto rows) {
                std::array<const std::int32_t*, rows> windowRows;
                Unrolled<rows>([&](auto r) { windowRows[r] = slot(first + r); });
                ForEachRun<TVector>(stripWidth, [&]<class TValue>(std::type_identity<TValue>, int i) {
                    MedianOfSortedRows<TValue, rows, Columns>(windowRows, i, medians + i);
                });
            });
        }
    }
}

/// The medians of the band, whose windows are `Size` x `Size` where the border does not cut them.
template <class TVector, int Size>
void Medians(const TFilterTask& task, const TRect& band, std::int32_t* sorted)
{
    constexpr int half = Size / 2;
    const int innerLeft = std::max(band.Left, half);
    const int innerRight = std::min(band.Right, task.Nx - 1 - half);
    if (innerLeft <= innerRight)
        Medians<TVector, Size, Size>(task, band, innerLeft, innerRight - innerLeft + 1, -half, sorted);
    // Each column that the left or right border cuts has windows of its own width.
    for (int x = band.Left; x <= band.Right; x = x == innerLeft - 1 ? std::max(x + 1, innerRight + 1) : x + 1) {
        if (x >= innerLeft && x <= innerRight)
            continue;
        const int windowLeft = std::max(0, x - half);
        const int windowRight = std::min(task.Nx - 1, x + half);
        WithConstant<1, Size>(windowRight - windowLeft + 1, [&](auto columns) {
            Medians<TVector, Size, columns>(task, band, x, 1, windowLeft - x, sorted);
        });
    }
}

template <class TVector>
void Medians(const TFilterTask& task, const TRect& band, std::int32_t* sorted)
{
    if (task.HalfWidth() == 1)
        Medians<TVector, 3>(task, band, sorted);
    else
        Medians<TVector, 5>(task, band, sorted);
}

[[gnu::flatten]] void PlainMedians(const TFilterTask& task, const TRect& band, std::int32_t* sorted)
{
    Medians<TLanes4>(task, band, sorted);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::flatten, gnu::target("avx2")]] void WideMedians(const TFilterTask& task, const TRect& band, std::int32_t* sorted)
{
    Medians<TLanes8>(task, band, sorted);
}
#else
void WideMedians(const TFilterTask& task, const TRect& band, std::int32_t* sorted)
{
    PlainMedians(task, band, sorted);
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
    const int size = 2 * task.HalfWidth() + 1;
    FSortedRows.resize(static_cast<std::size_t>(size) * size * RankStride);
    (FPath == TVectorPath::Wide ? WideMedians : PlainMedians)(task, band, FSortedRows.data());
}

} // namespace zr::filters
