#pragma once

#include "afmclient/parameters/document.h"

namespace zr::afmclient {

/// Between a drive's distance in µm and its steps, by the two pairs of limits of the distance parameter.
/// Where either pair is empty, a step counts as 1 µm.
class TDriveScale {
public:
    TDriveScale(const TAfmDoc& doc, TParameterId distance);

    double StepsToDistance(double steps) const { return (steps - FFirstStep) * FStepLength + FShortest; }
    double DistanceToSteps(double distance) const { return (distance - FShortest) / FStepLength + FFirstStep; }
    /// The steps that fit into `distance`; a rounding error costs none.
    int WholeSteps(double distance) const;

private:
    double FFirstStep;
    double FShortest;
    double FStepLength = 1;
};

/// The feedback delay's slider runs from 1 to this.
inline constexpr double DelaySliderMax = 1024;

/// 255 - 25.4 log2(`DelaySliderMax` + 1 - position), which runs from 1 to 255; and its inverse.
double DelayAtPosition(double position);
double PositionOfDelay(double delay);

} // namespace zr::afmclient
