#pragma once

#include "api/types.h"

#include <cstddef>

namespace zr {

class IZRDataField;

enum class TSurfaceDrawType : std::uint8_t { Surface, SurfaceAndGrid, Grid, LinesX, LinesY };

/// Everything that steers a 3D rendering, with the built-in defaults. The record passes between
/// separately built modules, so its layout is fixed. Angles are in degrees, texts in windows-1251.
struct TView3DSettings {
    std::uint8_t LightEnabled = 1;
    /// 0 at the horizon, 90 straight above.
    alignas(4) std::uint16_t LightTilt = 45;
    /// Counter-clockwise from +X.
    std::uint16_t LightOrientation = 225;
    float LightDistance = 2;
    TColor LightAmbient = clBlack;
    TColor LightDiffuse = clWhite;
    TColor LightSpecular = clWhite;
    std::uint32_t Reserved = 0;
    bool LightDirectional = true;
    TColor BackgroundColor = clWhite;

    TColor MaterialAmbient{51, 51, 51};
    TColor MaterialDiffuse{204, 204, 204};
    TColor MaterialSpecular = clBlack;
    TColor MaterialEmission = clBlack;
    std::uint8_t Shininess = 50;
    bool SingleColorMaterial = false;
    /// The display name of the field whose palette colours the surface; without one, the rendered field.
    char ColorMap[50] = {};

    std::uint16_t CameraTilt = 45;
    std::uint16_t CameraOrientation = 225;
    float CameraDistance = 2;
    bool PerspectiveProjection = true;
    std::uint8_t PerspectiveAngle = 30;

    TSurfaceDrawType SurfaceTypeDrawStill = TSurfaceDrawType::Surface;
    TSurfaceDrawType SurfaceTypeDrawMoving = TSurfaceDrawType::Surface;
    /// Every n-th sample is drawn.
    std::uint8_t SurfaceSimplificationStill = 1;
    std::uint8_t SurfaceSimplificationMoving = 3;
    /// The height range in units of the surface's longer side.
    float SurfaceScale = 0.1F;
    std::uint8_t GridStep = 2;
    std::uint8_t GridLineWidth = 1;
    TColor GridColor = clBlack;
    bool DrawAxis = true;
    TColor AxisColor = clBlack;
    bool DrawLabels = true;
    TColor LabelsColor = clBlack;
    char LabelFontName[30] = "Courier New";
    std::uint8_t LabelFontSize = 11;
    bool LabelFontBold = true;
    bool LabelFontItalic = false;
    bool DrawZLabels = false;
    bool DrawBlockStyle = true;
    TColor BlockColor = clGray;
    bool DrawInfo = false;
    TColor InfoColor = clBlack;
    char InfoFontName[30] = "Courier New";
    std::uint8_t InfoFontSize = 11;
    bool InfoFontBold = false;
    bool InfoFontItalic = false;
};

static_assert(sizeof(TView3DSettings) == 232);
static_assert(offsetof(TView3DSettings, LightTilt) == 4 && offsetof(TView3DSettings, CameraTilt) == 104
              && offsetof(TView3DSettings, LabelFontName) == 148 && offsetof(TView3DSettings, InfoFontSize) == 226);

/// Draws a matrix field into the caller's current OpenGL context: an object of the factory
/// `FactoryName`, cast. It is destroyed through its `IZRClass`.
class IMatrix3DRender {
public:
    static constexpr char FactoryName[] = "TMatrix3DRenderClass";

    virtual void InitGL() = 0;
    /// Builds the surface, then applies `settings` where given. False for a field that is no matrix.
    virtual bool SetData(IZRDataField* field, const TView3DSettings* settings) = 0;
    /// Colours the surface from the colour-map field's palette: always for null, else only when
    /// `changedField` concerns it. Answers whether it did.
    virtual bool SetSkin(IZRDataField* changedField) = 0;
    virtual void SetSettings(const TView3DSettings& settings) = 0;
    /// The settings, with the light and the camera where they are now.
    virtual TView3DSettings GetSettings() = 0;
    virtual void Paint() = 0;
    virtual void Resize(int width, int height) = 0;
    /// The straight top view of the lit surface alone, one pixel per `step` nodes each way: pixel (x, y) shows node
    /// (x * step, y * step). At step 1 it is what `Paint` gives of a top view that fills a viewport of the
    /// matrix's size. Only the pixels of `part` are drawn, into the top left of the current framebuffer, and
    /// only their nodes cost time.
    virtual void PaintNodes(int step, const TRect& part) = 0;
    /// As `SetData`, for `PaintNodes` alone: no surface of the whole field is built, and each `PaintNodes` holds
    /// only the heights of its part and of the nodes that its slopes take, in place of the last part's. The
    /// pictures are those of the whole surface. A `Paint` builds the whole surface.
    virtual bool SetPartData(IZRDataField* field, const TView3DSettings* settings) = 0;

protected:
    ~IMatrix3DRender() = default;
};

} // namespace zr
