#pragma once

#include "view2d/core/shown_matrix.h"

#include <functional>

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

/// The widest text, as `width` measures it, that each readout of `DescribeSample` can take anywhere on
/// `image`. `Status` is left empty.
TCursorInfo WidestReadouts(const TShownMatrix& image, const std::function<int(const QString&)>& width);

} // namespace zr::view2d
