#pragma once

#include "crosssection/core/line_data.h"

namespace zr::crosssection {

/// Curves on one distance axis, the union of theirs.
struct TMergedCurves {
    std::vector<double> X;
    /// For each curve, a value in every row.
    std::vector<std::vector<double>> Y;
    /// The rows in which a curve has no sample of its own. Curve i is column i + 1; complete ones are not listed.
    std::vector<TUnusedRows> Unused;
};

/// Between its samples a curve is interpolated, and beyond them it keeps its first or last value. A sample that only
/// repeats the one before, as at the nodes of a path, gets no second row. Nothing unless all distances ascend.
std::optional<TMergedCurves> MergeCurves(std::span<const TCurve* const> curves);

/// The merged lines, in base units, as a new field of `dataSet`. Null where they cannot be merged.
IZRDataField* BuildMergedTable(IZRDataSet* dataSet, std::span<const TCSLineData> lines);

} // namespace zr::crosssection
