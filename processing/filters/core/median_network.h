#pragma once

#include "processing/filters/core/filter_task.h"

namespace zr::filters {

/// Medians of small square windows by a fixed sequence of minima and maxima, which the compiler
/// spreads over many columns at once.
class TNetworkMedian {
public:
    static bool Suits(const TFilterTask& task);

    void FilterRow(const TFilterTask& task, const TRect& row);

private:
    /// For the windows that the border cuts.
    void FilterOneByOne(const TFilterTask& task, int left, int right, int y);

    std::vector<std::int32_t> FSortedColumns;
    std::vector<std::int32_t> FCutWindow;
};

} // namespace zr::filters
