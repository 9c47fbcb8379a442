#pragma once

#include "api/status.h"
#include "platform/data/matrix_data.h"

#include <QImage>

#include <optional>

namespace zr::view2d {

/// Writes `heading`, and then one line of X, Y and Z for each sample, row by row.
TStatus SaveSampleList(const QString& path, const QStringList& heading, const TPMatrixDataBase& matrix);

/// One pixel a sample, or a pixel for each `step` x `step` samples, the mean of those; from `bottom` at the low end
/// of `range` to `top` at its high end. Without a `range`, that of the finite samples.
QImage RenderGradient(const TPMatrixDataBase& matrix, std::optional<TRange> range, TColor bottom, TColor top,
                      int step = 1);

} // namespace zr::view2d
