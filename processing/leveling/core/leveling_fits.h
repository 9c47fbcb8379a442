#pragma once

#include "platform/data/matrix_data.h"

#include <array>
#include <functional>

// Least-squares backgrounds, subtracted in place. Samples that are not finite take no part in a fit.
// An integer matrix is widened to a real type first. Each routine answers false when the matrix is
// invalid or the run was stopped, and the matrix is then not fit for use.

namespace zr::leveling {

struct TFitOptions {
    /// The samples that are fitted: clamped and ordered first. Without it, the whole matrix.
    std::optional<TRect> Rect;
    /// Correct only the rectangle, and leave the fit's height at its first corner standing.
    bool Inside = false;
    /// Gets the percentage done, and may answer true to stop.
    std::function<bool(double percent)> ShouldStop = [](double) { return false; };
};

/// One line for each row, or column. These correct just what they fit; with a rectangle they take
/// only the slope away, so that its first column, or row, keeps its heights.
bool FitLineX(TPZRMatrixData& matrix, const TFitOptions& options);
bool FitLineY(TPZRMatrixData& matrix, const TFitOptions& options);

/// One surface for the whole region. A region too narrow to fix a curvature leaves the heights as they are.
bool FitParabolaX(TPZRMatrixData& matrix, const TFitOptions& options);
bool FitParabolaY(TPZRMatrixData& matrix, const TFitOptions& options);
bool FitParaboloid(TPZRMatrixData& matrix, const TFitOptions& options);
/// A region one sample wide has no slope in that direction.
bool FitPlane(TPZRMatrixData& matrix, const TFitOptions& options);

/// Brings the three samples, clamped to the matrix, to height 0. Also false when they fix no plane.
bool FitPlaneBy3Points(TPZRMatrixData& matrix, std::array<TPoint, 3> points, const TFitOptions& options);

} // namespace zr::leveling
