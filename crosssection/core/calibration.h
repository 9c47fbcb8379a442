#pragma once

#include "api/status.h"

#include <optional>
#include <span>
#include <vector>

namespace zr::crosssection {

/// A x^3 + B x^2 + C x, from and to scanner positions of 0 to 65535.
struct TCubic {
    double A = 0;
    double B = 0;
    double C = 0;
};

struct TCalibration {
    /// The coefficients "01", fitted to the distances from the last feature.
    TCubic Forward;
    /// The coefficients "10", fitted to the distances from the first.
    TCubic Backward;
};

/// The least-squares cubic that takes ascending `positions`, from 0, to an equal pitch over the same span. Its lower
/// terms are then replaced so that it keeps 0 and 65535. Nothing with fewer than four distinct positions.
std::optional<TCubic> FitCubicThroughOrigin(std::span<const double> positions);

/// From the `features` of a grating, in any order, on a profile whose `length` is the scanner's whole range.
std::optional<TCalibration> Calibrate(std::vector<double> features, double length);

/// Into the section "Nonlinearity correction" of an INI file, whose other content stays.
TStatus WriteCalibration(const QString& path, const TCalibration& calibration);

} // namespace zr::crosssection
