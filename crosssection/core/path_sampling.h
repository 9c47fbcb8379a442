#pragma once

#include "api/view2d.h"
#include "crosssection/core/curve.h"

namespace zr {
class TPZRMatrixData;
}

namespace zr::crosssection {

/// A selection of the 2D view along which a matrix is profiled.
struct TPath {
    TSelectionType Type = TSelectionType::Line;
    TSelPoints Nodes;
};

/// Whether a selection of that type is a path: a polyline, a curve, a row or a column.
bool IsPathType(TSelectionType type);

/// Distances are in the unit of the matrix's X axis, values in that of its Z axis.
struct TPathSamples {
    TCurve Curve;
    /// The place of each row in the matrix.
    TSelPoints Points;
    std::vector<double> NodeDistances;
};

/// One sample for each step along the longer side of a segment, interpolated along the shorter one. Nodes are cut to
/// whole samples within the matrix. Each inner node gives two equal rows: it ends one segment and starts the next.
TPathSamples SampleMatrixAlongPath(const TPZRMatrixData& matrix, const TPath& path);

} // namespace zr::crosssection
