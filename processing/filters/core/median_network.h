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

/// Medians of 3 x 3 and 5 x 5 windows by fixed sequences of minima and maxima over many columns at once.
///
/// A whole 3 x 3 window's median is the middle of the largest low, the middle middle and the smallest
/// high of its three rows, each sorted across once for the three windows above, at and below it; two
/// windows one above the other find the largest low, smallest high and order of middles of the two rows
/// they share once for both. For 5 x 5 windows each row is sorted across once for the windows below it,
/// and a window's median comes from the few cells of its sorted rows and columns where it can lie. A
/// window that the border cuts is sorted whole from the values that are left of it.
class TNetworkMedian {
public:
    static bool Suits(const TFilterTask& task);
    /// Bands small enough that the rows of a band are still in the cache when the windows that the left
    /// and right borders cut are worked out after the whole ones, and large enough for 5 x 5 windows to
    /// sort few rows twice. A band of 3 x 3 windows is one pass down each run of lanes, whose rows and the
    /// two around them fit in the ways of one set of the nearest cache when rows are a whole number of
    /// pages long.
    static int BandRows(const TFilterTask& task) { return task.HalfWidth() == 1 ? 6 : 64; }
    /// The fastest path that this processor runs.
    static TVectorPath Fastest();

    explicit TNetworkMedian(TVectorPath path = Fastest()) : FPath(path) {}

    void FilterBand(const TFilterTask& task, const TRect& band);

private:
    TVectorPath FPath;
    std::vector<std::int32_t> FBuffers;
};

} // namespace zr::filters
