#pragma once

#include "api/types.h"

#include <QSize>

#include <GL/glu.h>
#include <array>

/// The parts of a scene. They take plain numbers and draw into the current OpenGL context.
namespace zr::view3d::GQGLC {

/// Red, green, blue and alpha from 0 to 1.
constexpr std::array<GLfloat, 4> ToFloats(TColor color)
{
    const auto share = [](int level) { return static_cast<GLfloat>(level) / 255; };
    return {share(color.Red()), share(color.Green()), share(color.Blue()), 1};
}

/// Brings back the model-view matrix when it goes.
class TSavedMatrix {
public:
    TSavedMatrix() { glPushMatrix(); }
    ~TSavedMatrix() { glPopMatrix(); }
    Q_DISABLE_COPY_MOVE(TSavedMatrix)
};

inline void SetEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

/// The size in pixels of what is drawn into.
inline QSize ViewportSize()
{
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    return {viewport[2], viewport[3]};
}

} // namespace zr::view3d::GQGLC
