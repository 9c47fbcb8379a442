#pragma once

#include "api/view3d.h"
#include "view3d/core/surface_scale.h"
#include "view3d/scene/orbit.h"
#include "view3d/scene/text.h"

// What is drawn around the surface. All of it expects the lighting to be off.

namespace zr::view3d {

/// The three axes with their ticks and labels.
class TAxesFigure {
public:
    TAxesFigure(const TSurfaceScale& scale, const TView3DSettings& settings, const GQGLC::TOrbit& camera,
                GQGLC::TText2D& text);

    /// From the origin of the model-view system, with a Z axis `height` long.
    void DrawAxes(double height) const;

private:
    /// Where a label stands, seen from its point.
    enum TAlignment { RightBelow, LeftBelow, RightAbove, LeftAbove };

    void DrawSide(const TAxisScale& scale, QVector3D end, QVector3D tick, TAlignment alignment) const;
    void DrawLabel(const QString& text, QVector3D point, TAlignment alignment, bool secondLine = false) const;

    const TSurfaceScale& FScale;
    const TView3DSettings& FSettings;
    const GQGLC::TOrbit& FCamera;
    GQGLC::TText2D& FText;
};

/// A lamp with its cone of light, in the direction of `light` and always at the same distance.
void DrawLamp(const GQGLC::TOrbit& light);

/// In the top left corner of the viewport, `gap` pixels from its edge and from each other.
void DrawInfoLines(const QStringList& lines, GQGLC::TText2D& text, int gap);

} // namespace zr::view3d
