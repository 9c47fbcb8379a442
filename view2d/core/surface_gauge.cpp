/*
 * Measures lengths, areas and volumes on a grid of heights. The constructor turns the axes' scales
 * into a cell size and a height factor; nominal measures need the cell size alone, while those
 * along the surface also read the heights. Areas are summed strip by strip between neighbouring
 * rows, and island areas are put together from such rectangles. The gauge keeps a reference to the
 * matrix, which must outlive it, and its row buffers are shared by the area and volume calls, so
 * one gauge must not run two of them at once.
 */
#include "view2d/core/surface_gauge.h"

#include "platform/system/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zr::view2d {

// A scale may be negative, hence the absolute cell sizes. The height factor keeps its sign, which
// does no harm because rises are squared. Each buffer holds a full row, so measuring allocates
// nothing.
TSurfaceGauge::TSurfaceGauge(const TPMatrixDataBase& matrix, TReportScales scales)
    : FMatrix(matrix), FNx(matrix.GetNx()), FNy(matrix.GetNy()),
      FCellWidth(std::abs(DecimalOf(matrix.GetXAxis().Scale) * scales.X)),
      FCellHeight(std::abs(DecimalOf(matrix.GetYAxis().Scale) * scales.Y)), FHeightFactor(scales.Z), FUpperRow(FNx),
      FLowerRow(FNx)
{}

double TSurfaceGauge::NominalLength(TDPoint from, TDPoint to) const
{
    return std::hypot((to.x - from.x) * FCellWidth, (to.y - from.y) * FCellHeight);
}

double TSurfaceGauge::NominalArea(TDPoint corner, TDPoint opposite) const
{
    return std::abs((opposite.x - corner.x) * FCellWidth * (opposite.y - corner.y) * FCellHeight);
}

/// At least one of the coordinates is whole.
double TSurfaceGauge::HeightAt(double x, double y) const
{
    const int column = TruncToIndex(x, 0, FNx - 1);
    const int row = TruncToIndex(y, 0, FNy - 1);
    const double height = FMatrix.GetValue(column, row);
    // With one coordinate whole, at most one of the two steps is taken, and the sum of the
    // fractions is the weight. At (2.25, 3) the result lies a quarter of the way from column 2 to
    // column 3.
    const double next = FMatrix.GetValue(std::min(column + (x > column), FNx - 1), std::min(row + (y > row), FNy - 1));
    return height + (next - height) * (x - column + y - row);
}

double TSurfaceGauge::SurfacePathLength(TPoint from, TPoint to) const
{
    const auto inside = [this](TPoint sample) {
        return TDPoint{1.0 * TruncToIndex(sample.X, 0, FNx - 1), 1.0 * TruncToIndex(sample.Y, 0, FNy - 1)};
    };
    const TDPoint start = inside(from);
    const TDPoint end = inside(to);
    const int steps = TruncToInt(std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)));
    // From (0, 0) to (4, 2) there are 4 steps, with heights taken at rows 0.5, 1, 1.5 and 2. When
    // both ends coincide, the divisor 1 avoids 0 / 0 and the loop does not run.
    const double stepLength = NominalLength(start, end) / std::max(steps, 1);

    double length = 0;
    double previous = HeightAt(start.x, start.y);
    for (int step = 1; step <= steps; ++step) {
        const double height =
            HeightAt(start.x + step * (end.x - start.x) / steps, start.y + step * (end.y - start.y) / steps);
        const double rise = FHeightFactor * (height - previous);
        // A gap makes both the step into it and the step out of it level, because `previous` takes
        // the gap's height too.
        length += std::isfinite(rise) ? std::hypot(rise, stepLength) : stepLength;
        previous = height;
    }
    return length;
}

/// A triangle with the legs (dx, 0, p) and (0, dy, q) has the area sqrt((dx dy)^2 + (dy p)^2 + (dx q)^2) / 2.
double TSurfaceGauge::StripArea(std::span<const double> upper, std::span<const double> lower) const
{
    const double level = FCellWidth * FCellHeight;
    const double alongX = FCellHeight * FHeightFactor;
    const double alongY = FCellWidth * FHeightFactor;
    // Gives twice the area, so the halving is left to the end. The diagonal of a cell runs from
    // its upper left sample to its lower right one.
    const auto triangle = [=](double p, double q) {
        return std::sqrt(level * level + (alongX * p) * (alongX * p) + (alongY * q) * (alongY * q));
    };
    const auto cell = [&](std::size_t i) {
        return triangle(upper[i + 1] - upper[i], lower[i + 1] - upper[i + 1])
               + triangle(lower[i + 1] - lower[i], lower[i] - upper[i]);
    };

    // Needs at least one sample, or the unsigned count would wrap around. A single column has no
    // cells and gives 0.
    const std::size_t cells = upper.size() - 1;
    double twice = 0;
#pragma omp simd reduction(+ : twice)
    for (std::size_t i = 0; i < cells; ++i)
        twice += cell(i);
    // One height that is not finite spoils the whole sum, so this single test is enough for the
    // strip. Only then is it summed again cell by cell, with the spoiled cells counted as level.
    if (std::isfinite(twice))
        return twice / 2;

    double area = 0;
    for (std::size_t i = 0; i < cells; ++i)
        area += std::isfinite(cell(i)) ? cell(i) / 2 : level;
    return area;
}

double TSurfaceGauge::SurfaceArea(TRect corners)
{
    if (FNx == 0)
        return 0;
    const TRect rect = corners.ClampedTo(FNx, FNy);
    std::span<double> upper = std::span(FUpperRow).first(rect.Columns());
    std::span<double> lower = std::span(FLowerRow).first(rect.Columns());
    FMatrix.ReadRow(rect.Top, upper, rect.Left);
    double area = 0;
    for (int row = rect.Top + 1; row <= rect.Bottom; ++row) {
        FMatrix.ReadRow(row, lower, rect.Left);
        area += StripArea(upper, lower);
        // Swaps the views and not the samples: the lower row becomes the next strip's upper one,
        // so each row is read once.
        std::swap(upper, lower);
    }
    return area;
}

TExtent TSurfaceGauge::IslandAreas(const TRegion& region)
{
    TExtent areas;
    for (const TLine& line : region.Lines) {
        if (line.X1 == line.X2)
            continue;
        for (const TLine& below : SpansOver(region.Lines, line.Y + 1, line.X1, line.X2 - 1)) {
            const TRect strip{std::max(line.X1, below.X1), line.Y, std::min(line.X2, below.X2 + 1), below.Y};
            areas += {(strip.Right - strip.Left) * FCellWidth * FCellHeight, SurfaceArea(strip)};
        }
    }
    return areas;
}

double TSurfaceGauge::IslandVolume(const TRegion& region)
{
    double heights = 0;
    for (const TLine& line : region.Lines) {
        const std::span<double> values = std::span(FUpperRow).first(std::min(line.X2 - line.X1, FNx));
        FMatrix.ReadRow(line.Y, values, line.X1);
        for (const double value : values)
            heights += std::isfinite(value) ? std::abs(value - region.Level) : 0;
    }
    return heights * std::abs(DecimalOf(FMatrix.GetXAxis().Scale) * DecimalOf(FMatrix.GetYAxis().Scale));
}

double AngleAt(TDPoint a, TDPoint vertex, TDPoint c)
{
    if (a == vertex || c == vertex)
        return 0;
    // The absolute cross product drops the direction of the turn, so the angle lies between 0 and
    // 180. Arms (1, 0) and (0, 1) give atan2(1, 0), 90 degrees, in either order.
    const TDPoint u{a.x - vertex.x, a.y - vertex.y};
    const TDPoint w{c.x - vertex.x, c.y - vertex.y};
    // Unlike the arc cosine this stays exact for straight and folded lines.
    return qRadiansToDegrees(std::atan2(std::abs(u.x * w.y - u.y * w.x), u.x * w.x + u.y * w.y));
}

} // namespace zr::view2d
