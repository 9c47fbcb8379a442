/*
 * Builds the form from two tables that pair a control's name and caption with a member of
 * `TCSProfileSettings`, and moves values between the controls and `FDefaults.Profile` through
 * those member pointers. Showing the page copies the settings into the controls; applying it
 * copies them back and stores them. Edits live only in the controls until then, so showing the
 * page again without applying drops them.
 */
#include "crosssection/ui/preferences_page.h"

#include "platform/widgets/color_button.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace zr::crosssection {
namespace {

// The number picks the module's text and the caption is the built-in one passed along with it. A
// further row yields a further check box that is shown and applied with the rest.
constexpr struct {
    const char* Name;
    int Text;
    const char* Caption;
    bool TCSProfileSettings::*Field;
} Switches[] = {
    {"CBAbsoluteValues", 36, "Absolute values", &TCSProfileSettings::IL_AbsoluteValues},
    {"CBDiffBetweenMarkers", 37, "Difference between markers", &TCSProfileSettings::IL_DiffBetweenMarkers},
    {"CBDiffBetween2Lines", 38, "Difference between two lines", &TCSProfileSettings::IL_DiffBetween2Lines},
    {"chkAutoScaleValue", 57, "Autoscale values", &TCSProfileSettings::IL_AutoScaleInfoValue},
};

constexpr struct {
    const char* Name;
    const char* LabelName;
    int Text;
    const char* Caption;
    TColor TCSProfileSettings::*Field;
} Colors[] = {
    {"CLBackground", "LBBackground", 40, "Background", &TCSProfileSettings::BackgroundColor},
    {"CLWorkArea", "LBWorkArea", 41, "Work area", &TCSProfileSettings::WorkAreaColor},
    {"CLInsignificantArea", "LBInsignificantArea", 42, "Insignificant area",
     &TCSProfileSettings::InsignificantAreaColor},
    {"CLAxis", "LBAxis", 43, "Axis", &TCSProfileSettings::AxisColor},
};

} // namespace

TFCSPreferences::TFCSPreferences(TCSDefaults& defaults) : FDefaults(defaults)
{
    setObjectName("FCSPreferences");
    auto* infoLines = FCaptions.Make<QGroupBox>("GBInfoLines", 35, "Info lines");
    auto* switches = new QVBoxLayout(infoLines);
    // `emplace_back` returns the new pair, so its `first` is the box just made, ready for the
    // layout.
    for (const auto& [name, text, caption, field] : Switches)
        switches->addWidget(FSwitches.emplace_back(FCaptions.Make<QCheckBox>(name, text, caption), field).first);

    auto* color = FCaptions.Make<QGroupBox>("GBColor", 39, "Color");
    auto* colors = new QFormLayout(color);
    for (const auto& [name, labelName, text, caption, field] : Colors)
        colors->addRow(FColors.emplace_back(Named<TGQColorButton>(name), field).first,
                       FCaptions.Make<QLabel>(labelName, text, caption));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoLines);
    layout->addWidget(color);
    layout->addStretch();
    // Without this, an apply that comes before any show event would overwrite the defaults with
    // the widgets' initial states.
    ShowSettings();
}

void TFCSPreferences::HandleEvent(int event, void*, void*)
{
    if (event == ZRE_PAGE_SHOW)
        ShowSettings();
    else if (event == ZRE_PAGE_APPLY)
        ApplySettings();
}

void TFCSPreferences::ShowSettings()
{
    for (const auto& [box, field] : FSwitches)
        box->setChecked(FDefaults.Profile.*field);
    for (const auto& [button, field] : FColors)
        button->SetColor(FDefaults.Profile.*field);
}

void TFCSPreferences::ApplySettings()
{
    for (const auto& [box, field] : FSwitches)
        FDefaults.Profile.*field = box->isChecked();
    for (const auto& [button, field] : FColors)
        FDefaults.Profile.*field = button->Color();
    FDefaults.StoreProfile(ModuleKey);
}

} // namespace zr::crosssection
