#pragma once

#include "platform/data/matrix_data.h"
#include "view2d/core/regions.h"

namespace zr::view2d {

/// Finds the regions at or above (`high`) or at or below a level, in one pass over the matrix: each row is cut
/// into runs, and runs that share a column with a run of the row above are joined. So samples that touch only at
/// a corner stay apart. NaN belongs to no region.
class TRegionFinder {
public:
    TRegionFinder(const TPMatrixDataBase& matrix, double level, bool high);

    /// In the order of their first samples, row by row.
    std::vector<TRegion> Regions() const;
    /// The region of `seed`; without spans where that sample lies in none.
    TRegion FloodIsland(TPoint seed) const;

private:
    void AddRuns(std::span<const double> values, int row, std::span<int> edges);
    void JoinRows(std::size_t above, std::size_t current);
    std::size_t FirstRunOf(std::size_t run);

    double FLevel;
    bool FHigh;
    TLines FRuns;
    /// For each run an earlier one of its region, or itself. Once the matrix is read, the region's first.
    std::vector<std::size_t> FParents;
};

} // namespace zr::view2d
