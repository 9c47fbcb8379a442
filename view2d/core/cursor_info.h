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

/// What bounds the readouts of an image: its last column and row, the values of its axes from the first
/// sample to the last, its heights, and their units.
struct TReadoutRanges {
    int LastColumn = 0;
    int LastRow = 0;
    TRange X;
    TRange Y;
    TRange Z;
    QString UnitX;
    QString UnitY;
    QString UnitZ;

    bool operator==(const TReadoutRanges&) const = default;
};

TReadoutRanges ReadoutRanges(const TShownMatrix& image);

/// The widest text, as `width` measures it, that each readout of `DescribeSample` can take anywhere on an
/// image of these ranges. `Status` is left empty.
TCursorInfo WidestReadouts(const TReadoutRanges& ranges, const std::function<int(const QString&)>& width);

} // namespace zr::view2d
