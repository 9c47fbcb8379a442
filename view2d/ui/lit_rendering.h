#pragma once

#include "api/object.h"
#include "api/view3d.h"
#include "platform/widgets/opengl.h"

namespace zr::view2d {

/// The 3D module's renderer with an off-screen context of its own. Changes are only noted; `Render` catches up.
class TLitRendering {
public:
    /// Whether the 3D module is loaded.
    static bool IsAvailable();

    TLitRendering();
    ~TLitRendering();
    Q_DISABLE_COPY_MOVE(TLitRendering)

    void DataChanged() { FDataStale = true; }
    void PaletteChanged() { FSkinStale = true; }

    /// Null without a renderer or an OpenGL context of that size.
    QImage Render(IZRDataField* field, const TView3DSettings& settings, QSize size);

private:
    bool CreateRenderer();

    TGQOpenGL OpenGL;
    std::unique_ptr<IZRClass> FRendererObject;
    IMatrix3DRender* FRenderer = nullptr;
    bool FDataStale = true;
    bool FSkinStale = true;
};

} // namespace zr::view2d
