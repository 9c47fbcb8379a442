/*
 * Computes how the probe responds, in oscillation and in contact. Both oscillation functions share
 * one resonance formula, and the contact deflection is found by inverting the contact travel
 * numerically.
 */
#include "simulator/instrument/cantilever.h"

#include <QtMath>

#include <cmath>

namespace zr::simulator {

namespace {

TOscillation Oscillation(double frequency, double resonance, double quality)
{
    const double ratio = frequency / resonance;
    const double elastic = 1 - ratio * ratio;
    const double damping = ratio / quality;
    // Dividing by the free quality factor, not by the one passed in, makes damping visible: a
    // quality of 90 peaks at 90 / 300 = 0.3. With atan2 the phase runs on past 90 degrees when
    // elastic turns negative.
    return {1 / (QualityFactor * std::hypot(elastic, damping)), qRadiansToDegrees(std::atan2(damping, elastic))};
}

} // namespace

TOscillation FreeOscillation(double frequency)
{
    return Oscillation(frequency, ResonanceFrequency, QualityFactor);
}

TOscillation OscillationNearSample(double frequency, double gap)
{
    // 1 at the surface and 1/2 at a gap of about 14 nm.
    const double nearness = 1 / (1 + gap * gap / 200);
    return Oscillation(frequency, ResonanceFrequency * (1 - 0.03 * nearness), QualityFactor * (1 - 0.7 * nearness));
}

double ContactTravel(double deflection, double springConstant)
{
    if (deflection <= 0)
        return 0;
    const double stiffness = 4 * SampleModulus * std::sqrt(TipRadius) / (3 * (1 - PoissonRatio * PoissonRatio));
    return deflection + std::pow(springConstant * deflection / stiffness, 2.0 / 3);
}

double ContactDeflection(double travel, double springConstant)
{
    // The travel grows with the deflection and is never less, so bisection finds it.
    double low = 0;
    // A negative travel closes the bracket at 0, which is then the result.
    double high = std::max(travel, 0.0);
    for (int step = 0; step < 50; ++step) {
        const double middle = (low + high) / 2;
        (ContactTravel(middle, springConstant) < travel ? low : high) = middle;
    }
    return low;
}

} // namespace zr::simulator
