/*
 * Turns a selection in the 2D view into a profile of the matrix. The nodes first become whole
 * sample positions, then each segment between differing neighbours is walked and its samples are
 * appended. Distances accumulate over the segments through the last entry of `NodeDistances`,
 * which therefore has to start with 0. Curve rows and points are appended in pairs and share their
 * index.
 */
#include "crosssection/core/path_sampling.h"

#include "platform/data/matrix_data.h"
#include "platform/data/units.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"

#include <cmath>

namespace zr::crosssection {
namespace {

std::vector<TPoint> CornerSamples(const TPath& path, int nx, int ny)
{
    std::vector<TPoint> corners;
    for (const TDPoint& node : path.Nodes)
        corners.push_back({TruncToIndex(node.x, 0, nx - 1), TruncToIndex(node.y, 0, ny - 1)});
    // A row or column selection uses just one coordinate of its first node and spans the whole
    // matrix.
    if (!corners.empty() && path.Type == TSelectionType::LineX)
        return {{0, corners[0].Y}, {nx - 1, corners[0].Y}};
    if (!corners.empty() && path.Type == TSelectionType::LineY)
        return {{corners[0].X, 0}, {corners[0].X, ny - 1}};
    return corners;
}

/// In the unit of the X axis.
double SegmentLength(const TPMatrixDataBase& matrix, TPoint from, TPoint to)
{
    const TSPMAxisInfo& x = matrix.GetXAxis();
    const TSPMAxisInfo& y = matrix.GetYAxis();
    const double scaleX = x.Scale;
    // Both sides need one unit before they can be combined. Where there is no factor between the
    // units, the Y scale is taken as it is.
    const double scaleY = y.Scale * UnitFactor(FixedText(y.Unit), FixedText(x.Unit)).value_or(1);
    return std::hypot(scaleX * (to.X - from.X), scaleY * (to.Y - from.Y));
}

/// The value at a point that has at most one fractional coordinate.
double Interpolate(const TPMatrixDataBase& matrix, TDPoint point)
{
    const int x = TruncToInt(point.x);
    const int y = TruncToInt(point.y);
    const double value = matrix.GetValue(x, y);
    const double fraction = (point.x - x) + (point.y - y);
    if (fraction == 0)
        return value;
    // Read only for a fractional position. That lies between two corners, so the next index is
    // still inside the matrix.
    const double next = point.x > x ? matrix.GetValue(x + 1, y) : matrix.GetValue(x, y + 1);
    return value + (next - value) * fraction;
}

void SampleSegment(const TPMatrixDataBase& matrix, TPoint from, TPoint to, TPathSamples& samples)
{
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    // From (0, 0) to (4, 2) there are 4 steps and 5 samples. Step 1 lies at (1, 0.5), halfway
    // between the values at (1, 0) and (1, 1).
    const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
    const double start = samples.NodeDistances.back();
    const double length = SegmentLength(matrix, from, to);
    for (int step = 0; step <= steps; ++step) {
        // Multiplying first keeps the longer side on whole indices, and the last step on the node.
        const TDPoint point{from.X + dx * step / steps, from.Y + dy * step / steps};
        samples.Curve.Append(start + length * step / steps, Interpolate(matrix, point));
        samples.Points.push_back(point);
    }
    // Taken from the curve rather than computed again, so the next segment starts at exactly the
    // distance of this last row. `MergeCurves` drops the repeated row by that equality.
    samples.NodeDistances.push_back(samples.Curve.X.back());
}

} // namespace

bool IsPathType(TSelectionType type)
{
    using enum TSelectionType;
    return type == Line || type == Curve || type == LineX || type == LineY;
}

TPathSamples SampleMatrixAlongPath(const TPZRMatrixData& matrix, const TPath& path)
{
    if (!matrix)
        return {};
    const std::vector<TPoint> corners = CornerSamples(path, matrix->GetNx(), matrix->GetNy());
    if (corners.size() < 2)
        return {};

    TPathSamples samples{.NodeDistances = {0}};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Two nodes cut to the same sample would give zero steps and a division by zero. The
        // repeat gets no node distance either.
        if (corners[i] != corners[i - 1])
            SampleSegment(*matrix, corners[i - 1], corners[i], samples);
    }
    return samples;
}

} // namespace zr::crosssection
