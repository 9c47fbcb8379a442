#pragma once

#include "platform/data/matrix_data.h"

// Repairs by interpolation from the surroundings. They work on the stored samples, so an integer
// matrix keeps its type. A rectangle is clamped and ordered first.

namespace zr::flatten {

/// Makes row or column `pos` the mean of its two neighbours, or at the edge a copy of the one. A
/// matrix with a single line stays as it is. False when there is no such line.
bool FlattenLine(TPMatrixDataBase& matrix, bool horizontal, int pos);

/// The inner samples become the mean of the interpolations along their row and along their column.
void FlattenRect(TPMatrixDataBase& matrix, TRect rect);
/// Each row is interpolated between the left and the right column.
void FlattenRectX(TPMatrixDataBase& matrix, TRect rect);
/// Each column is interpolated between the top and the bottom row.
void FlattenRectY(TPMatrixDataBase& matrix, TRect rect);

} // namespace zr::flatten
