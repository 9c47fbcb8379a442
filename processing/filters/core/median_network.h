#pragma once

#include "processing/filters/core/filter_task.h"

#include <vector>

namespace zr::filters {

/// The instructions that the medians of small windows are computed with. Both give the same results.
enum class TVectorPath {
    /// What every x86-64 processor runs, four samples at once.
    Plain,
    /// Eight samples at once, on processors with AVX2.
    Wide,
};

/// Medians of 3 x 3 and 5 x 5 windows by a fixed sequence of minima and maxima over many columns at once.
///
/// Each row of the matrix is sorted once across the window's width, for all its columns together, and
/// kept while the windows of the rows below still hold it; a window's median then needs only its sorted
/// rows. The work goes down strips of columns, so that what is kept stays in the cache. A window that the
/// border cuts is worked out in the same way, from the rows and columns that are left of it.
class TNetworkMedian {
public:
    static constexpr int BandRows = 64;

    static bool Suits(const TFilterTask& task);
    /// The fastest path that this processor runs.
    static TVectorPath Fastest();

    explicit TNetworkMedian(TVectorPath path = Fastest()) : FPath(path) {}

    void FilterBand(const TFilterTask& task, const TRect& band);

private:
    TVectorPath FPath;
    std::vector<std::int32_t> FSortedRows;
};

} // namespace zr::filters
