#pragma once

#include "view3d/scene/gl.h"

#include <memory>

namespace zr::view3d::GQGLC {

/// Round shapes about the Z axis. Where GLU has no memory for them, nothing is drawn.
class TShapes {
public:
    /// From z = 0 up to `height`.
    void Cylinder(double topRadius, double baseRadius, double height, int slices, bool closed) const;
    /// At z = 0.
    void Disk(double innerRadius, double outerRadius, int slices, int loops = 1) const;

private:
    std::unique_ptr<GLUquadric, decltype(&gluDeleteQuadric)> FQuadric{gluNewQuadric(), &gluDeleteQuadric};
};

} // namespace zr::view3d::GQGLC
