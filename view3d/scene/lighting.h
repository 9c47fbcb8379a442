#pragma once

#include "api/types.h"
#include "view3d/scene/orbit.h"

namespace zr::view3d::GQGLC {

/// OpenGL refuses an attenuation or a spot value outside its range, and keeps the former one.
struct TLight : TOrbit {
    /// 0 to 7.
    int Number = 0;
    /// Otherwise the light comes from infinitely far in the direction of the eye.
    bool Positional = false;
    /// In degrees; 180 is no spot.
    float SpotCutoff = 180;
    float SpotExponent = 0;
    /// The constant by which a positional light is divided.
    float Attenuation = 1;
    TColor Ambient = clBlack;
    TColor Diffuse = clWhite;
    TColor Specular = clWhite;

    void Enable() const;
    void Disable() const;
    /// The position is taken in the present model-view system.
    void Apply() const;
};

struct TMaterial {
    TColor Ambient{51, 51, 51};
    TColor Diffuse{204, 204, 204};
    TColor Specular = clBlack;
    TColor Emission = clBlack;
    float Shininess = 50;

    /// For both faces. The diffuse colour also becomes the current one, which shows without lighting.
    void Apply() const;
};

} // namespace zr::view3d::GQGLC
