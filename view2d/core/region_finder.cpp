/*
 * Labels connected regions with a union-find over runs instead of single samples. The constructor
 * does all the work: AddRuns appends the runs of a row to FRuns, JoinRows links them to the row
 * above, and a last pass points each run straight at the first of its region. Regions and
 * FloodIsland then only read these links. FRuns stays sorted by row and column, which SpansOver
 * relies on.
 */
#include "view2d/core/region_finder.h"

#include <algorithm>

namespace zr::view2d {

TRegionFinder::TRegionFinder(const TPMatrixDataBase& matrix, double level, bool high) : FLevel(level), FHigh(high)
{
    std::vector<double> values(matrix.GetNx());
    std::vector<int> edges(values.size() + 1);
    const int rows = matrix.GetNy();
    std::size_t above = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t current = FRuns.size();
        matrix.ReadRow(row, values);
        AddRuns(values, row, edges);
        JoinRows(above, current);
        above = current;
    }
    // One pass is enough: a parent never comes after its run, so it already points at its region's
    // first run.
    for (std::size_t& parent : FParents)
        parent = FParents[parent];
}

void TRegionFinder::AddRuns(std::span<const double> values, int row, std::span<int> edges)
{
    // Without a branch, which noise would make unpredictable: each column is noted, and kept only at an edge.
    const int width = static_cast<int>(values.size());
    const double sign = FHigh ? 1 : -1;
    const double level = sign * FLevel;
    std::size_t count = 0;
    bool wasInside = false;
    for (int x = 0; x < width; ++x) {
        // With the sign flipped, "at or below" becomes the same comparison. NaN compares false and
        // so ends a run.
        const bool inside = sign * values[x] >= level;
        edges[count] = x;
        count += inside != wasInside;
        wasInside = inside;
    }
    // Closes a run that reaches the last column. For 1 5 5 1 5 with a level of 4 and `high`, the
    // edges are 1, 3, 4 and then 5, which give the runs 1 to 2 and 4 to 4.
    edges[count] = width;

    for (std::size_t i = 0; i < count; i += 2) {
        FParents.push_back(FRuns.size());
        FRuns.push_back({edges[i], edges[i + 1] - 1, row});
    }
}

/// The runs of the row above start at `above`, and those of the last row at `current`.
void TRegionFinder::JoinRows(std::size_t above, std::size_t current)
{
    for (std::size_t upper = above, lower = current; upper < current && lower < FRuns.size();) {
        if (FRuns[upper].X1 <= FRuns[lower].X2 && FRuns[lower].X1 <= FRuns[upper].X2) {
            const std::size_t a = FirstRunOf(upper);
            const std::size_t b = FirstRunOf(lower);
            // The smaller index stays the root, so a region's root is its first run. Runs 0 to 2
            // and 4 to 6 above a run 1 to 5 all end up under the first.
            FParents[std::max(a, b)] = std::min(a, b);
        }
        // The run that ends first cannot meet anything further along the other row.
        ++(FRuns[upper].X2 < FRuns[lower].X2 ? upper : lower);
    }
}

std::size_t TRegionFinder::FirstRunOf(std::size_t run)
{
    while (FParents[run] != run) {
        // Halves the path on the way, which keeps later searches short.
        FParents[run] = FParents[FParents[run]];
        run = FParents[run];
    }
    return run;
}

std::vector<TRegion> TRegionFinder::Regions() const
{
    std::vector<std::size_t> regionOf(FRuns.size());
    std::vector<std::size_t> sizes;
    for (std::size_t run = 0; run < FRuns.size(); ++run) {
        // The root comes before the other runs of its region, so the number is set before they
        // look it up.
        if (FParents[run] == run) {
            regionOf[run] = sizes.size();
            sizes.push_back(0);
        }
        ++sizes[regionOf[FParents[run]]];
    }

    std::vector<TRegion> regions(sizes.size(), {.Level = FLevel, .High = FHigh});
    for (std::size_t region = 0; region < regions.size(); ++region)
        regions[region].Lines.reserve(sizes[region]);
    for (std::size_t run = 0; run < FRuns.size(); ++run)
        regions[regionOf[FParents[run]]].Lines.push_back(FRuns[run]);
    return regions;
}

TRegion TRegionFinder::FloodIsland(TPoint seed) const
{
    TRegion island{.Seed = seed, .Level = FLevel, .High = FHigh};
    const std::span<const TLine> seedRun = SpansOver(FRuns, seed.Y, seed.X, seed.X);
    if (seedRun.empty())
        return island;
    // The span points into FRuns, so the distance is the run's index.
    const std::size_t first = FParents[seedRun.data() - FRuns.data()];
    for (std::size_t run = first; run < FRuns.size(); ++run) {
        if (FParents[run] == first)
            island.Lines.push_back(FRuns[run]);
    }
    return island;
}

} // namespace zr::view2d
