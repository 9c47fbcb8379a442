/*
 * Converts between drive steps and distance along a straight line, and between slider position and
 * feedback delay along a logarithmic one.
 */
#include "afmclient/parameters/scales.h"

#include "platform/system/numbers.h"

#include <cmath>

namespace zr::afmclient {

namespace {

constexpr double LongestDelay = 255;
constexpr double DelayPerOctave = 25.4;

} // namespace

TDriveScale::TDriveScale(const TAfmDoc& doc, TParameterId distance)
    : FFirstStep(doc.GetAttribute(distance, TAttributeKind::RawMin)), FShortest(doc.Limits(distance).Min)
{
    const double steps = doc.GetAttribute(distance, TAttributeKind::RawMax) - FFirstStep;
    const double length = doc.Limits(distance).Span();
    // A zero, infinite or NaN quotient leaves the step length at 1, so DistanceToSteps never
    // divides by zero.
    if (steps != 0 && std::isnormal(length / steps))
        FStepLength = length / steps;
}

int TDriveScale::WholeSteps(double distance) const
{
    // A quotient of 2.9999999 counts as 3 steps.
    return TruncToInt(DistanceToSteps(distance) + 1e-6);
}

double DelayAtPosition(double position)
{
    // Position 1 gives 255 - 25.4 * 10 = 1.
    return LongestDelay - DelayPerOctave * std::log2(DelaySliderMax + 1 - position);
}

double PositionOfDelay(double delay)
{
    return DelaySliderMax + 1 - std::exp2((LongestDelay - delay) / DelayPerOctave);
}

} // namespace zr::afmclient
