/*
 * Draws the axes with their ticks and labels, the lamp and the information lines in immediate-mode
 * OpenGL. A label's point is first projected to a pixel through the current matrices, and the text
 * is then shifted by its own size. The scene's transformation must therefore still be loaded when
 * the axes are drawn.
 */
#include "view3d/core/annotations.h"

#include "platform/system/numbers.h"
#include "view3d/scene/gl.h"
#include "view3d/scene/shapes.h"

namespace zr::view3d {

using namespace GQGLC;

namespace {

constexpr float TickLength = 0.02F;

void DrawLine(QVector3D from, QVector3D to)
{
    glBegin(GL_LINES);
    glVertex3f(from.x(), from.y(), from.z());
    glVertex3f(to.x(), to.y(), to.z());
    glEnd();
}

/// Counted from the viewport's lower left corner; nothing for a point out of view.
std::optional<QPoint> PixelOf(QVector3D point)
{
    // The raster position goes through the model-view and projection matrices like a vertex, and
    // it becomes invalid when the point is clipped.
    glRasterPos3f(point.x(), point.y(), point.z());
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    std::array<GLint, 4> position{};
    glGetIntegerv(GL_CURRENT_RASTER_POSITION, position.data());
    return valid ? std::optional(QPoint(position[0], position[1])) : std::nullopt;
}

} // namespace

TAxesFigure::TAxesFigure(const TSurfaceScale& scale, const TView3DSettings& settings, const TOrbit& camera,
                         TText2D& text)
    : FScale(scale), FSettings(settings), FCamera(camera), FText(text)
{}

void TAxesFigure::DrawAxes(double height) const
{
    const QVector3D endX(static_cast<float>(FScale.ExtentX), 0, 0);
    const QVector3D endY(0, static_cast<float>(FScale.ExtentY), 0);
    const QVector3D endZ(0, 0, static_cast<float>(height));
    glColor4fv(ToFloats(FSettings.AxisColor).data());
    for (const QVector3D end : {endX, endY, endZ})
        DrawLine({}, end);
    if (!FSettings.DrawLabels)
        return;

    // Away from the surface, for a camera above and below it, in each quadrant.
    constexpr TAlignment alignmentsX[2][4] = {{LeftAbove, RightAbove, RightBelow, LeftBelow},
                                              {LeftBelow, RightBelow, RightAbove, LeftAbove}};
    constexpr TAlignment alignmentsY[2][4] = {{RightAbove, RightBelow, LeftBelow, LeftAbove},
                                              {RightBelow, RightAbove, LeftAbove, LeftBelow}};
    const int side = FCamera.Tilt() < 180 ? 0 : 1;
    // With the camera at tilt 45 and orientation 225, side is 0 and 225 / 90 = 2.5 gives quadrant
    // 2, so X labels stand RightBelow and Y labels LeftBelow.
    const int quadrant = TruncToIndex(FCamera.Orientation() / 90, 0, 3);
    glColor4fv(ToFloats(FSettings.LabelsColor).data());
    // DrawSide draws the ticks as well, so they take the label colour and are left out along with
    // the labels.
    DrawSide(FScale.X, endX, {0, -TickLength, 0}, alignmentsX[side][quadrant]);
    DrawSide(FScale.Y, endY, {-TickLength, 0, 0}, alignmentsY[side][quadrant]);

    if (FSettings.DrawZLabels) {
        const TAlignment alignment =
            FCamera.Orientation() >= 45 && FCamera.Orientation() <= 225 ? RightAbove : LeftAbove;
        DrawLabel(FScale.Z.Label(1), endZ, alignment);
        DrawLabel(FScale.Z.Title(), endZ, alignment, true);
    }
}

// The X axis is recognised by its address, so `scale` must be the member of FScale itself and not
// a copy.
void TAxesFigure::DrawSide(const TAxisScale& scale, QVector3D end, QVector3D tick, TAlignment alignment) const
{
    for (const float share : {0.0F, 0.5F, 1.0F})
        DrawLine(end * share, end * share + tick);

    // Sides that both start at 0 share one label, between their first ticks.
    if (!FScale.X.StartsAtZero() || !FScale.Y.StartsAtZero())
        DrawLabel(scale.Label(0), tick, alignment);
    else if (&scale == &FScale.X)
        DrawLabel(scale.Label(0), {-TickLength, -TickLength, 0}, alignment);
    DrawLabel(scale.Label(0.5), end / 2 + tick, alignment);
    DrawLabel(scale.Label(1), end + tick, alignment);
    // Shares its point with the middle label and moves one line further from the axis.
    DrawLabel(scale.Title(), end / 2 + tick, alignment, true);
}

void TAxesFigure::DrawLabel(const QString& text, QVector3D point, TAlignment alignment, bool secondLine) const
{
    const std::optional<QPoint> pixel = PixelOf(point);
    if (!pixel)
        return;
    const QSize extent = FText.TextExtent(text);
    const int outward = secondLine ? extent.height() : 0;
    const bool left = alignment == LeftBelow || alignment == LeftAbove;
    const bool below = alignment == RightBelow || alignment == LeftBelow;
    // Y grows upwards here. For a text of 40 by 12 pixels, a second line LeftBelow is moved by
    // (-40, -24) and one RightAbove by (0, 12).
    const QPoint offset(left ? -extent.width() : 0, below ? -extent.height() - outward : outward);
    FText.Draw(text, *pixel + offset, FCamera.Tilt() > 180);
}

void DrawLamp(const TOrbit& light)
{
    constexpr double distance = 1.5;
    constexpr int slices = 16;
    const TShapes shapes;
    const TSavedMatrix saved;
    // Turns the local Z axis towards the light: along X at tilt 0 and orientation 0, and straight
    // up at tilt 90.
    glRotatef(90, 0, 1, 0);
    glRotatef(-light.Orientation(), 1, 0, 0);
    glRotatef(-light.Tilt(), 0, 1, 0);
    {
        const TSavedMatrix housing;
        glTranslated(0, 0, distance);
        glScaled(0.1, 0.1, 0.1);
        glColor3d(0.5, 0.5, 0.5);
        shapes.Cylinder(0.5, 0.5, 1, slices, false);
        glColor3d(0.5, 0.5, 0);
        shapes.Disk(0, 0.3, slices);
        glColor3d(0, 0, 0);
        shapes.Disk(0.3, 0.5, slices);
        glTranslated(0, 0, 1);
        shapes.Disk(0, 0.5, slices);
    }
    // The translucent cone comes last because blending mixes it with what is already drawn. The
    // blend function has to be set beforehand.
    glEnable(GL_BLEND);
    glColor4d(1, 1, 0, 0.3);
    shapes.Cylinder(0, 0.5, distance, slices, true);
    glDisable(GL_BLEND);
}

void DrawInfoLines(const QStringList& lines, TText2D& text, int gap)
{
    // One height measured on digits serves all the lines, so an empty line still takes its place.
    // With a viewport 400 high, a text height of 12 and a gap of 5, the lines start at 383, 366
    // and so on.
    const int lineHeight = text.TextExtent("000").height() + gap;
    QPoint start(gap, ViewportSize().height());
    for (const QString& line : lines) {
        start.ry() -= lineHeight;
        text.Draw(line, start);
    }
}

} // namespace zr::view3d
