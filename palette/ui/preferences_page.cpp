/*
 * Loads and saves the palette's two settings through TReg and lets the user edit them on a form
 * page. The page works on the caller's struct by reference: ZRE_PAGE_SHOW copies the struct into
 * the widgets, ZRE_PAGE_APPLY copies the widgets back and emits Applied. It does not store
 * anything itself, so SavePreferences has to be called separately. One table of choices drives the
 * radio buttons, their captions and the check of the stored number.
 */
#include "palette/ui/preferences_page.h"

#include "framework/module.h"
#include "platform/system/reg.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace zr::palette {

namespace {

constexpr char PercentName[] = "AdjustMarkersPercent";
constexpr char CrossName[] = "TypeMarkersCross";

struct TCrossChoice {
    const char* Name;
    int TextIndex;
    const char* Caption;
};

// The position of a row is the button's id, the value of TMarkersCross and the number that is
// stored, so the rows must stay in the order of the enumeration.
constexpr TCrossChoice CrossChoices[] = {
    {"RBFreeMove", 7, "Free move"}, {"RBDelete", 8, "Delete"}, {"RBNoCross", 9, "No cross"}};

} // namespace

TPalettePreferences LoadPreferences()
{
    const TReg settings;
    const int cross = settings.ReadInt(ModuleKey, CrossName, 0);
    // With three choices, 0 to 2 are accepted, while a stored 3 or -1 gives FreeMove.
    // ShowPreferences relies on this, as it looks up a button by this value.
    return {cross >= 0 && cross < std::ssize(CrossChoices) ? static_cast<TMarkersCross>(cross)
                                                           : TMarkersCross::FreeMove,
            settings.ReadInt(ModuleKey, PercentName, TPalettePreferences().AdjustMarkersPercent)};
}

void SavePreferences(const TPalettePreferences& preferences)
{
    TReg settings;
    settings.WriteInt(ModuleKey, PercentName, preferences.AdjustMarkersPercent);
    settings.WriteInt(ModuleKey, CrossName, static_cast<int>(preferences.TypeMarkersCross));
}

TFPalettePreferences::TFPalettePreferences(TPalettePreferences& preferences)
    : FPreferences(preferences), Label1(Named<QLabel>("Label1")),
      EDAdjustMarkersPercent(Named<TGQEdit>("EDAdjustMarkersPercent")),
      RGTypeMarkersCross(Named<QGroupBox>("RGTypeMarkersCross"))
{
    setObjectName("FPalettePreferences");
    EDAdjustMarkersPercent->SetLimits(0, TPalettePreferences::HighestPercent);

    auto* choices = new QVBoxLayout(RGTypeMarkersCross);
    for (int id = 0; const TCrossChoice& choice : CrossChoices) {
        auto* button = Named<QRadioButton>(choice.Name);
        FCrossButtons.addButton(button, id++);
        choices->addWidget(button);
    }

    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(Label1, EDAdjustMarkersPercent);
    auto* wide = new QVBoxLayout;
    wide->addWidget(RGTypeMarkersCross);
    form->addRow(wide);
    // Needs the buttons made above, because it finds them by id.
    Localize();
    ShowPreferences();
}

void TFPalettePreferences::Localize()
{
    Label1->setText(ModuleText(4, "Boundaries level") + ", %");
    RGTypeMarkersCross->setTitle(ModuleText(6, "Type markers cross"));
    for (int id = 0; const TCrossChoice& choice : CrossChoices)
        FCrossButtons.button(id++)->setText(ModuleText(choice.TextIndex, choice.Caption));
}

void TFPalettePreferences::HandleEvent(int event, void*, void*)
{
    if (event == ZRE_PAGE_SHOW)
        ShowPreferences();
    else if (event == ZRE_PAGE_APPLY)
        ApplyPreferences();
}

void TFPalettePreferences::ShowPreferences()
{
    EDAdjustMarkersPercent->Init(FPreferences.AdjustMarkersPercent);
    FCrossButtons.button(static_cast<int>(FPreferences.TypeMarkersCross))->setChecked(true);
}

void TFPalettePreferences::ApplyPreferences()
{
    // The ids count from 0, so Delete comes back as 1. The struct is filled before the signal, so
    // that a listener already reads the new values.
    FPreferences = {static_cast<TMarkersCross>(FCrossButtons.checkedId()), EDAdjustMarkersPercent->GetValueInt()};
    emit Applied();
}

} // namespace zr::palette
