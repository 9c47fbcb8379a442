/*
 * Hands the values of a light or a material to the current OpenGL context. Applying a light does
 * not switch it on; that is a separate call.
 */
#include "view3d/scene/lighting.h"

#include "view3d/scene/gl.h"

#include <algorithm>

namespace zr::view3d::GQGLC {

namespace {

// OpenGL refuses a larger exponent and would keep the former one, so Apply caps it.
constexpr float LargestShininess = 128;

} // namespace

void TLight::Enable() const
{
    glEnable(GL_LIGHT0 + Number);
}

void TLight::Disable() const
{
    glDisable(GL_LIGHT0 + Number);
}

void TLight::Apply() const
{
    const GLenum light = GL_LIGHT0 + Number;
    const QVector3D eye = Eye();
    // A fourth coordinate of 0 makes OpenGL read the other three as a direction instead of a
    // place.
    const GLfloat position[] = {eye.x(), eye.y(), eye.z(), Positional ? 1.0F : 0.0F};
    const GLfloat downwards[] = {0, 0, -1};
    glLightfv(light, GL_POSITION, position);
    glLightfv(light, GL_AMBIENT, ToFloats(Ambient).data());
    glLightfv(light, GL_DIFFUSE, ToFloats(Diffuse).data());
    glLightfv(light, GL_SPECULAR, ToFloats(Specular).data());
    glLightf(light, GL_CONSTANT_ATTENUATION, Attenuation);
    glLightf(light, GL_SPOT_CUTOFF, SpotCutoff);
    glLightf(light, GL_SPOT_EXPONENT, SpotExponent);
    // Like the position, this direction is transformed by the model-view matrix current at the
    // call, so changing that matrix later does not move the light.
    glLightfv(light, GL_SPOT_DIRECTION, downwards);
}

void TMaterial::Apply() const
{
    glColor4fv(ToFloats(Diffuse).data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ToFloats(Ambient).data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, ToFloats(Diffuse).data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, ToFloats(Specular).data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, ToFloats(Emission).data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::min(Shininess, LargestShininess));
}

} // namespace zr::view3d::GQGLC
