/*
 * Assembles the 3D view module: its members are the properties page, the window and renderer
 * factories and the command, and its constructor prepares the page and registers them with the
 * host.
 */
#include "framework/form_wrapper.h"
#include "framework/frame.h"
#include "view3d/ui/command.h"
#include "view3d/ui/properties_page.h"
#include "view3d/ui/view_window.h"

namespace zr::view3d {
namespace {

struct TView3DModule : TModule {
    // Declaration order matters: the windows take the page and the command takes the windows, so
    // each must be built before its user.
    TZRFrame<TF3DProperties> Properties{TF3DProperties::Path, "3D"};
    TZRFormFactoryClass<TFView3D> Windows{"TView3DClass", "TFView3D", *Properties};
    TZRFactoryClass<TMatrix3DRender> Renderers{IMatrix3DRender::FactoryName};
    TCmdView3D Command{Windows};

    explicit TView3DModule(IZRHost& host) : TModule(host, "3D view module", {.TextSection = "View3D"})
    {
        FOnTextsChanged = [this] {
            Properties.SetCaption(ModuleText(5, "3D"));
            Properties->Localize();
        };
        Properties->FillMaterialPresets();
        Properties->LoadDefaults();
        RegisterComponents(Command);
        // The host receives the addresses of members, so these must stay in place while
        // registered.
        host.Factories()->Register(&Renderers);
        host.ViewPropertyFrames()->Register(&Properties);
    }
};

} // namespace
} // namespace zr::view3d

ZR_MODULE(zr::view3d::TView3DModule)
