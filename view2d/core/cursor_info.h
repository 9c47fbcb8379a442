#pragma once

#include "view2d/core/shown_matrix.h"

namespace zr::view2d {

/// What is said about the sample under the cursor. `Status` keeps the stored units; the others are readable.
struct TCursorInfo {
    QString MatrixPosition;
    QString FieldPosition;
    QString Value;
    QString Status;
};

/// `shownRow` is the sample's row as the Y axis counts it.
TCursorInfo DescribeSample(const TShownMatrix& image, TPoint sample, int shownRow);

} // namespace zr::view2d
