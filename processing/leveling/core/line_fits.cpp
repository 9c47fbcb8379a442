/*
 * Fits a straight line to each row or each column of a region and subtracts it, moving the samples
 * through a buffer of one row. Rows are fitted and rewritten in a single pass, while columns need
 * one pass for the sums and a second for the subtraction. A stop in a writing pass leaves the rows
 * above it already corrected.
 */
#include "framework/core/fits.h"
#include "processing/leveling/core/leveling_fits.h"

#include <cmath>

namespace zr::leveling {

namespace {

/// The sums for the line through one column's samples, with y counted from the middle row.
struct TColumnSums {
    double Count = 0;
    double Y = 0;
    double YY = 0;
    double Z = 0;
    double ZY = 0;

    void Add(double y, double z)
    {
        if (!std::isfinite(z))
            return;
        Count += 1;
        Y += y;
        YY += y * y;
        Z += z;
        ZY += z * y;
    }

    TLineFit Line() const
    {
        if (Count == 0)
            return {};
        // A single sample would give 0 / 0, so it counts as flat. Heights 1, 3, 5 at y = -1, 0, 1
        // give ZY = 4 and YY = 2, hence slope 2 and intercept 3.
        const double slope = Count > 1 ? (ZY - Z * Y / Count) / (YY - Y * Y / Count) : 0;
        return {slope, (Z - slope * Y) / Count};
    }
};

} // namespace

bool FitLineX(TPZRMatrixData& matrix, const TFitOptions& options)
{
    if (!matrix)
        return false;
    matrix->SetUpdating(true);
    const TRect region = matrix->ClampArea(options.Rect);
    std::vector<double> row(region.Columns());
    for (int y = region.Top; y <= region.Bottom; ++y) {
        if (options.ShouldStop(100.0 * (y - region.Top) / region.Rows()))
            return false;
        matrix->ReadRow(y, row, region.Left);
        TLineFit line = FitLine(row);
        // The line is then 0 at the first column: a row rising from 104 to 114 over columns 2 to 7
        // has slope 2 and becomes 104 throughout.
        if (options.Rect)
            line.Intercept = 0;
        for (int x = 0; x < region.Columns(); ++x)
            row[x] -= line.At(x);
        matrix->WriteRow(y, row, region.Left);
    }
    return true;
}

bool FitLineY(TPZRMatrixData& matrix, const TFitOptions& options)
{
    if (!matrix)
        return false;
    matrix->SetUpdating(true);
    const TRect region = matrix->ClampArea(options.Rect);
    const double middle = (region.Top + region.Bottom) / 2.0;
    std::vector<double> row(region.Columns());

    // All columns at once, since the samples lie row by row.
    std::vector<TColumnSums> sums(row.size());
    for (int y = region.Top; y <= region.Bottom; ++y) {
        if (options.ShouldStop(50.0 * (y - region.Top) / region.Rows()))
            return false;
        matrix->ReadRow(y, row, region.Left);
        for (std::size_t x = 0; x < row.size(); ++x)
            sums[x].Add(y - middle, row[x]);
    }

    std::vector<TLineFit> lines(row.size());
    std::ranges::transform(sums, lines.begin(), &TColumnSums::Line);
    for (int y = region.Top; y <= region.Bottom; ++y) {
        if (options.ShouldStop(50 + 50.0 * (y - region.Top) / region.Rows()))
            return false;
        matrix->ReadRow(y, row, region.Left);
        // At needs y counted from the middle, as the sums were. The slope alone does not depend on
        // the origin, and counting from Top leaves the first row of a rectangle untouched.
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] -= options.Rect ? lines[x].Slope * (y - region.Top) : lines[x].At(y - middle);
        matrix->WriteRow(y, row, region.Left);
    }
    return true;
}

} // namespace zr::leveling
