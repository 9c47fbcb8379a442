#pragma once

#include <QVector3D>

namespace zr::view3d::GQGLC {

/// A point on a sphere around the origin. Angles are in degrees and kept in [0, 360).
class TOrbit {
public:
    static constexpr float MinimumDistance = 0.1F;
    static constexpr float MaximumDistance = 1000;

    /// Above the XY plane.
    float Tilt() const { return FTilt; }
    /// Counter-clockwise from +X.
    float Orientation() const { return FOrientation; }
    float Distance() const { return FDistance; }
    QVector3D Eye() const;

    void SetTilt(float degrees);
    void SetOrientation(float degrees);
    void SetDistance(float distance);
    void AddTilt(float delta) { SetTilt(FTilt + delta); }
    void AddOrientation(float delta) { SetOrientation(FOrientation + delta); }
    void AddDistance(float delta) { SetDistance(FDistance + delta); }

private:
    float FTilt = 0;
    float FOrientation = 0;
    float FDistance = 10;
};

class TCamera : public TOrbit {
public:
    /// False once the camera has gone over a pole, so that +Z points down on the screen.
    bool IsUpright() const { return Tilt() < 90 || Tilt() >= 270; }
    /// Multiplies the model-view matrix by the view from the eye to the origin.
    void LookAt() const;
};

} // namespace zr::view3d::GQGLC
