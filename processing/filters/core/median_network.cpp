#include "processing/filters/core/median_network.h"

#include "platform/system/wide_vectors.h"
#include "processing/filters/core/sorted_window.h"

#include <array>
#include <utility>

namespace zr::filters {

namespace {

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

/// Exchanges whose results nobody reads are dropped by the compiler.
template <int Size>
void Sort(std::array<std::int32_t, Size>& values)
{
    static constexpr TPairs network = SortingNetwork(Size);
    Unrolled<network.Count>([&](auto step) {
        constexpr std::pair<int, int> exchange = network.Items[step];
        const std::int32_t a = values[exchange.first];
        const std::int32_t b = values[exchange.second];
        values[exchange.first] = a < b ? a : b;
        values[exchange.second] = a < b ? b : a;
    });
}

/// With a window's columns and then its rows sorted, a cell is no less than those above and left of
/// it, and no more than those below and right. Only where neither are more than half can the median
/// be; it is the median of those cells, since the others fall equally to both sides.
constexpr TPairs MedianCandidates(int size)
{
    const int half = (size * size + 1) / 2;
    TPairs cells;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if ((row + 1) * (column + 1) <= half && (size - row) * (size - column) <= half)
                cells.Add(row, column);
        }
    }
    return cells;
}

/// `count` medians of the whole windows that begin at `corner`. `sorted` is room for their columns.
template <int Size>
void Medians(const std::int32_t* __restrict corner, std::ptrdiff_t stride, int count, std::int32_t* __restrict sorted,
             std::int32_t* __restrict medians)
{
    const int columns = count + Size - 1;
#pragma GCC ivdep
    for (int x = 0; x < columns; ++x) {
        std::array<std::int32_t, Size> column;
        Unrolled<Size>([&](auto row) { column[row] = corner[row * stride + x]; });
        Sort<Size>(column);
        Unrolled<Size>([&](auto row) { sorted[row * columns + x] = column[row]; });
    }

    static constexpr TPairs cells = MedianCandidates(Size);
    for (int x = 0; x < count; ++x) {
        std::array<std::array<std::int32_t, Size>, Size> window;
        Unrolled<Size>([&](auto row) {
            Unrolled<Size>([&](auto column) { window[row][column] = sorted[row * columns + x + column]; });
            Sort<Size>(window[row]);
        });
        std::array<std::int32_t, cells.Count> candidates;
        Unrolled<cells.Count>([&](auto i) { candidates[i] = window[cells.Items[i].first][cells.Items[i].second]; });
        Sort<cells.Count>(candidates);
        medians[x] = candidates[cells.Count / 2];
    }
}

ZR_WIDE_VECTORS void WholeWindowMedians(const TFilterTask& task, int left, int right, int y, std::int32_t* sorted)
{
    const int half = task.HalfWidth();
    const std::int32_t* corner = task.SourceRow(y - half) + left - half;
    if (half == 1)
        Medians<3>(corner, task.Nx, right - left + 1, sorted, task.DestinationRow(y) + left);
    else
        Medians<5>(corner, task.Nx, right - left + 1, sorted, task.DestinationRow(y) + left);
}

} // namespace

bool TNetworkMedian::Suits(const TFilterTask& task)
{
    return task.HalfWidth() == task.HalfHeight() && (task.HalfWidth() == 1 || task.HalfWidth() == 2);
}

void TNetworkMedian::FilterRow(const TFilterTask& task, const TRect& row)
{
    const int half = task.HalfWidth();
    const int y = row.Top;
    const int left = std::max(row.Left, half);
    const int right = std::min(row.Right, task.Nx - 1 - half);
    if (y < half || y >= task.Ny - half || left > right) {
        FilterOneByOne(task, row.Left, row.Right, y);
        return;
    }

    FSortedColumns.resize(static_cast<std::size_t>(2 * half + 1) * task.Nx);
    WholeWindowMedians(task, left, right, y, FSortedColumns.data());
    FilterOneByOne(task, row.Left, left - 1, y);
    FilterOneByOne(task, right + 1, row.Right, y);
}

void TNetworkMedian::FilterOneByOne(const TFilterTask& task, int left, int right, int y)
{
    for (int x = left; x <= right; ++x) {
        GatherWindow(task, task.WindowOf({x, y, x, y}), FCutWindow);
        const auto middle = FCutWindow.begin() + std::ssize(FCutWindow) / 2;
        std::ranges::nth_element(FCutWindow, middle);
        task.DestinationRow(y)[x] = *middle;
    }
}

} // namespace zr::filters
