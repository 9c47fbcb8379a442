/*
 * Draws cylinders, cones and disks along Z with a shared GLU quadric, and nothing where there is
 * none.
 */
#include "view3d/scene/shapes.h"

namespace zr::view3d::GQGLC {

void TShapes::Cylinder(double topRadius, double baseRadius, double height, int slices, bool closed) const
{
    if (!FQuadric)
        return;
    gluCylinder(FQuadric.get(), baseRadius, topRadius, height, slices, slices);
    if (!closed)
        return;
    // `Disk` skips a radius of 0, so a closed cone gets only its base.
    Disk(0, baseRadius, slices);
    const TSavedMatrix saved;
    glTranslated(0, 0, height);
    Disk(0, topRadius, slices);
}

void TShapes::Disk(double innerRadius, double outerRadius, int slices, int loops) const
{
    if (FQuadric && outerRadius > 0)
        gluDisk(FQuadric.get(), innerRadius, outerRadius, slices, loops);
}

} // namespace zr::view3d::GQGLC
