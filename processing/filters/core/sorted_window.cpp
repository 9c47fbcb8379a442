/*
 * Keeps a window's values sorted while it moves right along one row. The constructor sorts the
 * first window and each of its columns; StepRight then takes out the leaving column and merges in
 * the entering one, both already sorted. The rows stay those of the first window, so the task must
 * outlive the object and another row needs a new one.
 */
#include "processing/filters/core/sorted_window.h"

#include <algorithm>

namespace zr::filters {

TSortedWindow::TSortedWindow(const TFilterTask& task, int x, int y)
    : FTask(task), FX(x), FFirstWindow(task.WindowOf({x, y, x, y})), FColumnSize(FFirstWindow.Rows()),
      FRingSize(std::min(2 * task.HalfWidth() + 1, task.Nx)),
      FColumns(static_cast<std::size_t>(FRingSize) * FColumnSize)
{
    GatherWindow(task, FFirstWindow, FValues);
    SortWindow(FValues);
    for (int column = FFirstWindow.Left; column <= FFirstWindow.Right; ++column)
        SortColumn(column);
}

void TSortedWindow::StepRight()
{
    const int leaving = FX - FTask.HalfWidth();
    const int entering = ++FX + FTask.HalfWidth();
    // The window spans the full width before and after the step, so its values stay the same.
    if (leaving < 0 && entering >= FTask.Nx)
        return;

    // The leaving column was sorted when it entered, and the entering one takes its place in the ring.
    const std::span<const std::int32_t> left = leaving >= 0 ? ColumnAt(leaving) : std::span<std::int32_t>();
    FKept.resize(FValues.size());
    // Removes one copy for each value that leaves: 4, 4, 4, 9 without 4, 9 keeps 4, 4.
    FKept.erase(std::ranges::set_difference(FValues, left, FKept.begin()).out, FKept.end());
    // Must follow the removal: in a ring of 5, column 8 overwrites column 3 in slot 3.
    const std::span<const std::int32_t> added = entering < FTask.Nx ? SortColumn(entering) : std::span<std::int32_t>();
    FValues.resize(FKept.size() + added.size());
    std::ranges::merge(FKept, added, FValues.begin());
}

std::span<std::int32_t> TSortedWindow::ColumnAt(int x)
{
    const auto slot = static_cast<std::size_t>(x % FRingSize);
    return std::span(FColumns).subspan(slot * FColumnSize, FColumnSize);
}

std::span<const std::int32_t> TSortedWindow::SortColumn(int x)
{
    const std::span<std::int32_t> column = ColumnAt(x);
    for (int row = 0; row < FColumnSize; ++row)
        column[row] = FTask.SourceRow(FFirstWindow.Top + row)[x];
    SortWindow(column);
    return column;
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
