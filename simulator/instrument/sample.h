#pragma once

#include <QPointF>

#include <cstdint>

// The sample: an endless grating with soft particles on it. Places and heights are in nm.

namespace zr::simulator {

/// Its ridges run along Y.
inline constexpr double GratingPitch = 2000;
inline constexpr double GratingHeight = 100;

struct TSamplePoint {
    /// Above the floor of the grooves.
    double Height = 0;
    /// From 0 in a groove to 1 on a ridge.
    double Ridge = 0;
    /// The thickness of the particle there, or 0.
    double Particle = 0;
};

TSamplePoint SampleAt(QPointF place);

/// The height that the crooked mounting adds at a place of the scanner's range.
double MountingTilt(QPointF scannerPlace);

/// Nearly normal noise of sigma 1 that depends on nothing but its arguments, so that every run can be repeated.
double Noise(std::int64_t a, std::int64_t b, std::int64_t c);

} // namespace zr::simulator
