#pragma once

#include "platform/data/matrix_data.h"
#include "view2d/core/regions.h"

namespace zr::view2d {

/// The factors that bring the X, Y and Z axes' values into one unit of length.
struct TReportScales {
    double X = 1;
    double Y = 1;
    double Z = 1;
};

/// A length or an area: projected onto the plane, and along the surface.
struct TExtent {
    double Nominal = 0;
    double Full = 0;

    TExtent& operator+=(const TExtent& other)
    {
        Nominal += other.Nominal;
        Full += other.Full;
        return *this;
    }
};

/// Measures lengths and areas of a surface in the unit of its `TReportScales`. Samples are moved into the
/// matrix. A cell is as wide and high as the decimals of the axes' scales say (`DecimalOf`), so that the area of
/// 12 by 15 cells of 50 nm is 450000 nm² and not a float's rounding error more. Where a height is not finite the
/// surface counts as level.
class TSurfaceGauge {
public:
    TSurfaceGauge(const TPMatrixDataBase& matrix, TReportScales scales);

    double NominalLength(TDPoint from, TDPoint to) const;
    double NominalArea(TDPoint corner, TDPoint opposite) const;

    /// Steps from sample to sample along the longer direction, and interpolates the height across the other.
    double SurfacePathLength(TPoint from, TPoint to) const;
    /// Each cell between four samples counts as two triangles.
    double SurfaceArea(TRect corners);

    /// Of the cells whose two upper samples and lower left one lie in the region.
    TExtent IslandAreas(const TRegion& region);
    /// Between the surface and the region's level, in the product of the three axes' own units.
    double IslandVolume(const TRegion& region);

private:
    double StripArea(std::span<const double> upper, std::span<const double> lower) const;
    double HeightAt(double x, double y) const;

    const TPMatrixDataBase& FMatrix;
    int FNx;
    int FNy;
    double FCellWidth;
    double FCellHeight;
    double FHeightFactor;
    std::vector<double> FUpperRow;
    std::vector<double> FLowerRow;
};

/// In degrees and in index coordinates; 0 where an arm has no length.
double AngleAt(TDPoint a, TDPoint vertex, TDPoint c);

} // namespace zr::view2d
