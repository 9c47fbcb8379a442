/*
 * Computes the simulated surface from coordinates alone, without stored state. A place gets a
 * smooth ridge profile along X, plus a particle if its cell holds one. Particles and noise both
 * draw on one hash that turns three integers into four fractions, so equal arguments give equal
 * results in any order of calls.
 */
#include "simulator/instrument/sample.h"

#include "platform/system/numbers.h"
#include "simulator/instrument/parameters.h"

#include <array>
#include <cmath>

namespace zr::simulator {

namespace {

/// The SplitMix64 finaliser.
std::uint64_t Mix(std::uint64_t value)
{
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
    value = (value ^ value >> 27) * 0x94D049BB133111EB;
    return value ^ value >> 31;
}

/// Four independent numbers from 0 to 1.
std::array<double, 4> Uniforms(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    // Mixing after each argument makes their order count. The added constant matters because
    // Mix(0) is 0. Negative arguments wrap to large unsigned numbers, which is harmless here.
    const std::uint64_t bits = Mix(Mix(Mix(a + 0x9E3779B97F4A7C15) + b) + c);
    const auto part = [bits](int index) { return static_cast<double>(bits >> 16 * index & 0xFFFF) / 0xFFFF; };
    return {part(0), part(1), part(2), part(3)};
}

double RidgeAt(double x)
{
    constexpr double edgeWidth = 160;
    const double fromRidgeCentre = std::abs(std::remainder(x, GratingPitch));
    // The edge is centred 500 nm from the middle of a ridge: the profile is 1 up to 420 nm, 0.5 at
    // 500 and 0 from 580.
    const double t = std::clamp((GratingPitch / 4 - fromRidgeCentre) / edgeWidth + 0.5, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// The plane is cut into cells, of which some hold one particle that stays inside.
double ParticleAt(QPointF place)
{
    constexpr double cell = 1300;
    // Rounding down puts -0.5 into cell -1; plain truncation would make cell 0 twice as wide.
    const int column = TruncToInt(std::floor(place.x() / cell));
    const int row = TruncToInt(std::floor(place.y() / cell));
    const auto [presence, size, shiftX, shiftY] = Uniforms(column, row, 0);
    if (presence > 0.4)
        return 0;

    const double radius = 130 + 200 * size;
    // The centre keeps a radius away from the cell's borders, so neighbouring cells need no look.
    // A radius of 130 to 330 nm leaves 1040 to 640 nm to shift it.
    const double room = cell - 2 * radius;
    const QPointF offset = place - QPointF(column * cell + radius + room * shiftX, row * cell + radius + room * shiftY);
    const double inside = std::max(0.0, 1 - QPointF::dotProduct(offset, offset) / (radius * radius));
    return 0.22 * radius * inside * std::sqrt(inside);
}

} // namespace

TSamplePoint SampleAt(QPointF place)
{
    const double ridge = RidgeAt(place.x());
    const double particle = ParticleAt(place);
    return {GratingHeight * ridge + particle, ridge, particle};
}

double MountingTilt(QPointF scannerPlace)
{
    return 0.004 * (scannerPlace.x() - ScannerRange / 2) + 0.002 * (scannerPlace.y() - ScannerRange / 2);
}

double Noise(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // The sum of four uniform numbers has mean 2 and variance 1/3.
    const auto [first, second, third, fourth] = Uniforms(a, b, c + 1);
    // Results stay within about 3.46 either way. The 1 added to c keeps noise with c = 0 apart
    // from the numbers of the particles.
    return (first + second + third + fourth - 2) * std::sqrt(3.0);
}

} // namespace zr::simulator
