#pragma once

#include "api/data.h"
#include "api/object.h"
#include "api/view3d.h"
#include "platform/widgets/opengl.h"

#include <memory>

namespace zr::view2d {

/// The 3D module's renderer, drawing into an off-screen context that all lit views share, since making one
/// takes a while. Changes are only noted; `Render` catches up.
class TLitRendering {
public:
    /// Whether the 3D module is loaded.
    static bool IsAvailable();

    explicit TLitRendering(std::shared_ptr<TGQOpenGL> context);
    ~TLitRendering();
    Q_DISABLE_COPY_MOVE(TLitRendering)

    void DataChanged() { FDataStale = true; }
    void PaletteChanged() { FSkinStale = true; }
    void SettingsChanged() { FSettingsStale = true; }

    /// The part `pixels` of the lit picture of `field`, one pixel a sample; it may be larger. Null without a
    /// renderer or an OpenGL context. Another field than the last is taken as a change of data. The renderer
    /// holds the heights of this part alone, until the next.
    QImage Render(IZRDataField* field, const TView3DSettings& settings, const QRect& pixels);

private:
    bool CreateRenderer();

    std::shared_ptr<TGQOpenGL> FOpenGL;
    std::unique_ptr<IZRClass> FRendererObject;
    IMatrix3DRender* FRenderer = nullptr;
    IH<IZRDataField> FField; ///< whose surface the renderer holds
    bool FDataStale = true;
    bool FSkinStale = true;
    bool FSettingsStale = true;
};

} // namespace zr::view2d
