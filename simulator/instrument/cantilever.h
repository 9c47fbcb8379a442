#pragma once

// The probe: a damped oscillator with a spherical tip, which meets an elastic half-space.

namespace zr::simulator {

/// In Hz.
inline constexpr double ResonanceFrequency = 104500;
inline constexpr double QualityFactor = 300;

/// In nm.
inline constexpr double TipRadius = 10;
/// In GPa, which is nN/nm^2.
inline constexpr double SampleModulus = 0.5;
inline constexpr double PoissonRatio = 0.45;

struct TOscillation {
    /// 1 at the resonance.
    double Amplitude = 0;
    /// The lag in degrees: 0 far below the resonance, 90 at it, 180 far above.
    double Phase = 0;
};

TOscillation FreeOscillation(double frequency);

/// With the tip `gap` nm above the sample, whose attraction lowers the resonance and damps it.
TOscillation OscillationNearSample(double frequency, double gap);

/// The deflection d in nm after the cantilever's base has come `travel` nm past the first contact:
/// k d = 4 E sqrt(R) (travel - d)^1.5 / (3 (1 - v^2)), with the spring constant k in N/m.
double ContactDeflection(double travel, double springConstant);

/// The inverse of `ContactDeflection`.
double ContactTravel(double deflection, double springConstant);

} // namespace zr::simulator
