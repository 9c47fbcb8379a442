/*
 * Assembles the 2D view module: one object holds the hub, the factories, the commands and the
 * pages, and its constructor registers them with the host. The hub starts with the user's default
 * settings and is passed to most of the parts, which thus share one state.
 */
#include "framework/frame.h"
#include "view2d/ui/additional_data_page.h"
#include "view2d/ui/create_view_command.h"
#include "view2d/ui/layers_command.h"
#include "view2d/ui/select_command.h"
#include "view2d/ui/settings_page.h"
#include "view2d/ui/view_client.h"
#include "view2d/ui/view_service.h"
#include "view2d/ui/view_window.h"
#include "view2d/ui/zoom_command.h"

namespace zr::view2d {
namespace {

struct TView2DModule : TModule {
    // Later members take references to earlier ones, so the order of declaration matters: the hub
    // is built first and destroyed last.
    TViewHub Hub{ReadDefaultSettings(ModuleKey)};
    TZRFactoryClass<TView2D> Clients{"TFView2DClass", Hub};
    TView2DServiceObject Service{Clients, Hub};
    TZRFactoryClass<TView2DSetCompanion> Companions{"TView2DSetCompanionClass", Service};

    TCmdIntegrate CreateView{Service};
    TCmdSelect Select{Hub};
    TCmdZoom Zoom{Hub};
    TCmdSL Layers{Hub};

    TZRFrame<TFAdditionalData> AdditionalData{PagePath, "View2D", Hub};
    TZRFrame<TF2DSettings> Settings{PagePath, "2D", Hub, Layers};

    explicit TView2DModule(IZRHost& host)
        : TModule(host, "Matrix 2D view module", {.Key = "\\View2D", .TextSection = "View2D"})
    {
        FOnTextsChanged = [this] { LanguageChanged(); };
        FOnModulesLoaded = [this] { Settings->SetLightAvailable(TLitRendering::IsAvailable()); };

        // The host is given addresses of members, so the module must stay in place while they are
        // registered.
        host.Factories()->Register(&Clients);
        host.Factories()->RegisterCompanion(DataSetClassName, Companions.GetName(), &Companions);
        RegisterService(IView2DServiceObject::ServiceName, Service);
        host.AdditionalDataFrames()->Register(&AdditionalData);
        host.ViewPropertyFrames()->Register(&Settings);
        RegisterComponents(Zoom, Layers);
    }

    void LanguageChanged()
    {
        // A further part with translated texts has to be added here, or it keeps the old language.
        AdditionalData->Localize();
        Settings->Localize();
        CreateView.Localize();
        Select.Localize();
    }
};

} // namespace
} // namespace zr::view2d

ZR_MODULE(zr::view2d::TView2DModule)
