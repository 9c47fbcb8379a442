#pragma once

#include "processing/filters/core/filter_task.h"

namespace zr::filters {

/// The values of a sample's window in ascending order. A step to the right costs one pass over them and the
/// sort of the column that enters, instead of a sort of the window.
class TSortedWindow {
public:
    /// Stands on the sample at column `x` of row `y`.
    TSortedWindow(const TFilterTask& task, int x, int y);

    std::span<const std::int32_t> Values() const { return FValues; }
    void StepRight();

private:
    /// The place of column `x` in the ring of the window's sorted columns.
    std::span<std::int32_t> ColumnAt(int x);
    /// Sorts column `x` into its place in the ring.
    std::span<const std::int32_t> SortColumn(int x);

    const TFilterTask& FTask;
    int FX;
    TRect FFirstWindow;
    int FColumnSize;
    /// The columns of the matrix that a window can hold at once, at most its width: no two of them share a slot.
    int FRingSize;
    std::vector<std::int32_t> FValues;
    std::vector<std::int32_t> FKept;
    /// The sorted columns of the window, column x in slot x modulo `FRingSize`.
    std::vector<std::int32_t> FColumns;
};

/// Collects the samples of `window` into `values`.
void GatherWindow(const TFilterTask& task, const TRect& window, std::vector<std::int32_t>& values);

void SortWindow(std::span<std::int32_t> values);

} // namespace zr::filters
