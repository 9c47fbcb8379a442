#pragma once

#include "crosssection/core/calibration.h"
#include "crosssection/core/line_data.h"

namespace zr::crosssection {

/// The correction that makes the labels of `line` equally spaced; nothing with fewer than four distinct ones.
std::optional<TCalibration> CalibrateFromLabels(const TCSLineData& line);

/// Shows the curves for the user to check and edit, and offers to write them into the instrument's INI file.
/// Answers the coefficients as accepted, also where no file was chosen; nothing when the curves were rejected.
std::optional<TCalibration> ReviewCalibration(TCalibration calibration);

} // namespace zr::crosssection
