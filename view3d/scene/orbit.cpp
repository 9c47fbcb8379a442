#include "view3d/scene/orbit.h"

#include "view3d/scene/gl.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zr::view3d::GQGLC {

namespace {

float Reduced(float degrees)
{
    const float rest = std::fmod(degrees, 360.0F);
    const float angle = rest < 0 ? rest + 360 : rest;
    return angle < 360 ? angle : 0;
}

/// In single precision a right angle comes out a little too large, so its cosine is -4.37e-8. That puts a camera
/// at tilt 90 just past the pole, where its orientation still decides which way the picture is turned.
double Radians(double degrees)
{
    return static_cast<float>(qDegreesToRadians(degrees));
}

} // namespace

QVector3D TOrbit::Eye() const
{
    const double tilt = Radians(FTilt);
    const double orientation = Radians(FOrientation);
    const double reach = std::cos(tilt) * FDistance;
    return {static_cast<float>(reach * std::cos(orientation)), static_cast<float>(reach * std::sin(orientation)),
            static_cast<float>(std::sin(tilt) * FDistance)};
}

void TOrbit::SetTilt(float degrees)
{
    FTilt = Reduced(degrees);
}

void TOrbit::SetOrientation(float degrees)
{
    FOrientation = Reduced(degrees);
}

void TOrbit::SetDistance(float distance)
{
    FDistance = distance > MinimumDistance ? std::min(distance, MaximumDistance) : MinimumDistance;
}

void TCamera::LookAt() const
{
    const QVector3D eye = Eye();
    gluLookAt(eye.x(), eye.y(), eye.z(), 0, 0, 0, 0, 0, IsUpright() ? 1 : -1);
}

} // namespace zr::view3d::GQGLC
