/*
 * Builds the palette module and connects it to the host. The preferences are declared first
 * because both pages and the command are constructed with them, and the editor frame precedes the
 * command and the factory that receive its page. The constructor body then registers these parts,
 * and the destructor writes the preferences back.
 */
#include "framework/frame.h"
#include "palette/ui/edit_page.h"
#include "palette/ui/palette.h"
#include "palette/ui/palette_commands.h"
#include "palette/ui/preferences_page.h"

namespace zr::palette {

struct TPaletteModule : TModule {
    TPalettePreferences PalettePreferences = LoadPreferences();
    TZRFrame<TFEditPalette> PaletteEditorFrame{PagePath, "Palette", PalettePreferences};
    TZRFrame<TFPalettePreferences> PalettePreferencesFrame{PagePath, "Palette", PalettePreferences};
    TCmdAdjustPalette AdjustPaletteCommand{*PaletteEditorFrame, PalettePreferences};
    TZRFactoryClass<TPalette> PaletteFactory{"TPaletteClass", *PaletteEditorFrame};
    TPaletteServiceObject PaletteServiceObject;

    explicit TPaletteModule(IZRHost& host)
        : TModule(host, "Matrix field palette module", {.Key = "\\Palette\\Preferences", .TextSection = "Palette"})
    {
        FOnTextsChanged = [this] { OnPaletteTextsChanged(); };
        // The editor fills its percentage box on request, so it must be told when new preferences
        // are applied.
        QObject::connect(&*PalettePreferencesFrame, &TFPalettePreferences::Applied, &*PaletteEditorFrame,
                         &TFEditPalette::ShowAdjustPercent);

        AdjustPaletteCommand.Install(&host);
        // Ties the factory to the data field class, so that fields can get a palette as their
        // companion.
        host.Factories()->RegisterCompanion(DataFieldClassName, PaletteFactory.GetName(), &PaletteFactory);
        host.ViewPropertyFrames()->Register(&PaletteEditorFrame);
        host.PreferencePages()->Register(&PalettePreferencesFrame);
        RegisterService(TPaletteServiceObject::ServiceName, PaletteServiceObject);
    }

    // Runs before the members are destroyed, so the preferences still exist here.
    ~TPaletteModule() override { SavePreferences(PalettePreferences); }

    void OnPaletteTextsChanged()
    {
        PaletteEditorFrame.SetCaption(ModuleText(0, "Palette"));
        PalettePreferencesFrame.SetCaption(ModuleText(0, "Palette"));
        PaletteEditorFrame->Localize();
        PalettePreferencesFrame->Localize();
    }
};

} // namespace zr::palette

ZR_MODULE(zr::palette::TPaletteModule)
