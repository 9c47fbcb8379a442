#pragma once

#include "platform/data/matrix_data.h"
#include "platform/data/table_data.h"

namespace zr::histogram {

/// The directions of a surface's normals. All angles are in degrees.
struct TAngleDistribution {
    /// Equal bars from 0, level, to 90.
    std::vector<std::uint32_t> TiltCounts;
    /// Sector k is centred on k sector widths counter-clockwise from +X, with Y up the picture as the 2D view
    /// draws it (towards the earlier rows). A level point has none.
    std::vector<std::uint32_t> OrientationCounts;
    /// What percentages refer to: all points of the area, also those that have no normal or were left out.
    std::int64_t Points = 0;

    double TiltBarWidth() const { return TiltCounts.empty() ? 0 : 90.0 / static_cast<double>(TiltCounts.size()); }
    double SectorWidth() const
    {
        return OrientationCounts.empty() ? 0 : 360.0 / static_cast<double>(OrientationCounts.size());
    }

    /// By the bars' centres.
    double MeanTilt() const;
    double MostFrequentTilt() const;
    double MostFrequentOrientation() const;
};

struct TAngleOptions {
    int Bars = 90;
    int Sectors = 90;
    /// Only the points with a height in this range.
    std::optional<TRange> Heights;
};

/// The normals of the area's inner points, by the Sobel operator, with X, Y and Z in one unit.
TAngleDistribution CalcAngularDistribution(const TPMatrixDataBase& matrix, const TRect& area,
                                           const TAngleOptions& options);

/// The slopes from each row to the next, with column 0 as the abscissa and column 1 as the height.
TAngleDistribution CalcAngularDistribution(const TPTableData& table, const TAngleOptions& options);

} // namespace zr::histogram
