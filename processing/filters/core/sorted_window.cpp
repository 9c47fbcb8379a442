#include "processing/filters/core/sorted_window.h"

#include <algorithm>

namespace zr::filters {

TSortedWindow::TSortedWindow(const TFilterTask& task, int x, int y)
    : FTask(task), FX(x), FFirstWindow(task.WindowOf({x, y, x, y}))
{
    GatherWindow(task, FFirstWindow, FValues);
    SortWindow(FValues);
}

void TSortedWindow::StepRight()
{
    const int leaving = FX - FTask.HalfWidth();
    const int entering = ++FX + FTask.HalfWidth();
    if (leaving < 0 && entering >= FTask.Nx)
        return;

    FKept.resize(FValues.size());
    FKept.erase(std::ranges::set_difference(FValues, SortedColumn(leaving), FKept.begin()).out, FKept.end());
    const std::span<const std::int32_t> added = SortedColumn(entering);
    FValues.resize(FKept.size() + added.size());
    std::ranges::merge(FKept, added, FValues.begin());
}

std::span<const std::int32_t> TSortedWindow::SortedColumn(int x)
{
    if (x < 0 || x >= FTask.Nx)
        return {};
    GatherWindow(FTask, {x, FFirstWindow.Top, x, FFirstWindow.Bottom}, FColumn);
    SortWindow(FColumn);
    return FColumn;
}

void GatherWindow(const TFilterTask& task, const TRect& window, std::vector<std::int32_t>& values)
{
    values.resize(static_cast<std::size_t>(window.Columns()) * window.Rows());
    auto next = values.begin();
    for (int y = window.Top; y <= window.Bottom; ++y) {
        for (int x = window.Left; x <= window.Right; ++x)
            *next++ = task.SourceRow(y)[x];
    }
}

void SortWindow(std::span<std::int32_t> values)
{
    std::ranges::sort(values);
}

} // namespace zr::filters
