/*
 * Assembles the cross-section module and registers its command, windows, service, data set
 * companion and pages with the host. The stored defaults are loaded first and passed to the window
 * factory and to the two settings pages. When the texts change, the captions and labels of those
 * pages are set again.
 */
#include "crosssection/ui/cross_section.h"
#include "crosssection/ui/openers.h"
#include "crosssection/ui/preferences_page.h"
#include "crosssection/ui/properties_page.h"
#include "crosssection/ui/statistics_page.h"
#include "framework/form_wrapper.h"
#include "framework/frame.h"

namespace zr::crosssection {
namespace {

TCSDefaults StoredDefaults()
{
    TCSDefaults defaults;
    defaults.LoadDefaults(ModuleKey);
    return defaults;
}

// Members are initialised in the order of declaration, and later ones take earlier ones: `Windows`
// needs `Defaults` and two pages, `Command` and `Service` need `Windows`, and `Companions` needs
// `Service`. Keep that order when adding or moving a member.
struct TCrossSectionModule : TModule {
    TCSDefaults Defaults = StoredDefaults();
    TZRFrame<TFCSProperties> Properties{PropertiesPagePath, "Cross-section", Defaults};
    TZRFrame<TFADCrossSection> Statistics{StatisticsPagePath, "Profile"};
    TZRFrame<TFCSPreferences> Preferences{"CrossSection", "CrossSection", Defaults};
    TZRFormFactoryClass<TFCrossSection> Windows{"TCrossSectionClass", "TFCrossSection", Defaults, *Properties,
                                                *Statistics};
    TCmdProfile Command{Windows};
    TCsSo Service{Windows};
    TZRFactoryClass<TCSDataSetCompanion> Companions{"TCSDataSetCompanionClass", Service};

    explicit TCrossSectionModule(IZRHost& host)
        : TModule(host, "Cross-section module", {.Key = "\\CrossSection", .TextSection = "CrossSection"})
    {
        FOnTextsChanged = [this] { Localize(); };
        RegisterComponents(Command);
        // The host receives addresses of members from here on, so these objects must stay in place
        // while they are registered.
        host.Factories()->Register(&Windows);
        host.Factories()->RegisterCompanion(DataSetClassName, Companions.GetName(), &Companions);
        RegisterService(IView1DServiceObject::ServiceName, Service);
        host.ViewPropertyFrames()->Register(&Properties);
        host.AdditionalDataFrames()->Register(&Statistics);
        host.PreferencePages()->Register(&Preferences);
    }

    void Localize()
    {
        Properties.SetCaption(ModuleText(4, "Cross-section"));
        Properties->Localize();
        Preferences.SetCaption(ModuleText(34, "Profile"));
        Preferences->Localize();
    }
};

} // namespace
} // namespace zr::crosssection

ZR_MODULE(zr::crosssection::TCrossSectionModule)
