#pragma once

#include "processing/filters/core/filter_task.h"

namespace zr::filters {

/// The values of a sample's window in ascending order. A step to the right costs one pass over them
/// instead of a sort, and they never take more memory than the matrix.
class TSortedWindow {
public:
    /// Stands on the sample at column `x` of row `y`.
    TSortedWindow(const TFilterTask& task, int x, int y);

    std::span<const std::int32_t> Values() const { return FValues; }
    void StepRight();

private:
    /// Empty outside the matrix.
    std::span<const std::int32_t> SortedColumn(int x);

    const TFilterTask& FTask;
    int FX;
    TRect FFirstWindow;
    std::vector<std::int32_t> FValues;
    std::vector<std::int32_t> FKept;
    std::vector<std::int32_t> FColumn;
};

/// Collects the samples of `window` into `values`.
void GatherWindow(const TFilterTask& task, const TRect& window, std::vector<std::int32_t>& values);

void SortWindow(std::span<std::int32_t> values);

} // namespace zr::filters
