/*
 * Shows the current view's options and applies the user's changes to them. `ShowView` fills the
 * controls at each view change, from the hub's defaults if there is no view. `ApplyToView` goes
 * the other way: a change of any light, flag or colour control reads them all into one copy of the
 * options, which the view then gets whole. The isoline level and the inversion of islands go to
 * the selection model instead.
 */
#include "view2d/ui/settings_page.h"

#include "framework/module.h"
#include "platform/system/ansi_text.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/spin_button.h"
#include "view2d/ui/layers_group.h"
#include "view2d/ui/nodes_group.h"
#include "view2d/ui/view_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace zr::view2d {

namespace {

// Ties a check box to the option it edits through a pointer to member, so that loops can show and
// read all the flags alike.
struct TFlagBox {
    const char* Name;
    int TextIndex;
    const char* Caption;
    bool TViewOptions::*Flag;
};

// An entry's position here is also its box's position in `FFlagBoxes`, by which texts and values
// are matched. The boxes appear on the page in this order too.
constexpr TFlagBox FlagBoxes[] = {
    {"CBUseBilinearInterpolation", 10, "Use bilinear interpolation", &TViewOptions::UseBilinearInterpolation},
    {"CBClosedCurve", 21, "Closed curve", &TViewOptions::ClosedCurve},
    {"CBMarkerLabels", 22, "Marker labels", &TViewOptions::MarkerLabels},
    {"chkLeftTopAxis", 33, "Left-top axis", &TViewOptions::LeftTopAxis},
};

/// From 0 to 359 degrees, whatever was typed.
std::uint16_t StoredAngle(int degrees)
{
    // In C++ the remainder keeps the sign, hence the second step: -30 stays -30, becomes 330 and
    // remains so. For 720 the first remainder is 0, the sum 360, and the last remainder takes it
    // back to 0.
    return static_cast<std::uint16_t>((degrees % 360 + 360) % 360);
}

} // namespace

TFPolarCoordinatesFor2D::TFPolarCoordinatesFor2D()
{
    // The distance is not edited here: `ApplyToView` takes just the two angles, and the view keeps
    // its own distance.
    SLDistance->hide();
}

TF2DSettings::TF2DSettings(TViewHub& hub, TCmdSL& layers)
    : FHub(hub), GBLight(Named<TGQGroupBox>("GBLight")), CBLightEnabled(Named<QCheckBox>("CBLightEnabled")),
      FPolarCoordinates(Named<TFPolarCoordinatesFor2D>("FPolarCoordinates")),
      btnBkColor(Named<TGQColorButton>("btnBkColor")), lblBkColor(Named<QLabel>("lblBkColor")),
      GBNodes(Named<TNodesGroup>("GBNodes", hub)), gbLayers(Named<TLayersGroup>("gbLayers", hub, layers)),
      GBIsolineLevel(Named<TGQGroupBox>("GBIsolineLevel")),
      EDIsolineLevel(Named<TGQEdit>("EDIsolineLevel", TGQEdit::TKind::Float)),
      LBIsolineLevelUnit(Named<QLabel>("LBIsolineLevelUnit")),
      SBInvertSelection(Named<QPushButton>("SBInvertSelection")), btnSetAsDefault(Named<QPushButton>("btnSetAsDefault"))
{
    setObjectName("F2DSettings");
    for (const TFlagBox& box : FlagBoxes) {
        FFlagBoxes.push_back(Named<QCheckBox>(box.Name));
        // `clicked` comes from the user's action and not from `setChecked`, so `ShowView` can fill
        // the boxes without writing half-shown options back to the view.
        connect(FFlagBoxes.back(), &QCheckBox::clicked, this, &TF2DSettings::ApplyToView);
    }
    // The flag boxes must exist by now, as this call puts them into the page's layout.
    ArrangeControls();
    ArrangeIsolineLevel();

    connect(&hub, &TViewHub::ViewChanged, this, &TF2DSettings::ShowView);
    connect(CBLightEnabled, &QCheckBox::clicked, this, &TF2DSettings::ApplyToView);
    connect(FPolarCoordinates, &TFPolarCoordinates::OnChange, this, &TF2DSettings::ApplyToView);
    connect(btnBkColor, &TGQColorButton::Change, this, &TF2DSettings::ApplyToView);
    connect(EDIsolineLevel, &TGQEdit::EnterValue, this, &TF2DSettings::ApplyIsolineLevel);
    connect(SBInvertSelection, &QPushButton::clicked, this, &TF2DSettings::InvertIslands);
    connect(btnSetAsDefault, &QPushButton::clicked, this, &TF2DSettings::SetAsDefault);
    Localize();
    // Brings the controls to the present state, as the signal connected above tells only of later
    // changes.
    ShowView();
}

void TF2DSettings::ArrangeControls()
{
    // The controls were made without a parent. Being placed in a layout of the page gives them
    // one, which shows them inside it and deletes them with it, so a new control has to be added
    // to a layout too.
    auto* light = new QVBoxLayout(GBLight);
    light->setContentsMargins(4, 4, 4, 4);
    light->setSpacing(0);
    light->addWidget(CBLightEnabled);
    light->addWidget(FPolarCoordinates);

    auto* background = new QHBoxLayout;
    background->addWidget(btnBkColor);
    background->addWidget(lblBkColor, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 6);
    page->setSpacing(3);
    // These two come and go with the selection kind, and stand where they are seen without scrolling.
    page->addWidget(GBIsolineLevel);
    page->addWidget(SBInvertSelection);
    page->addWidget(GBLight);
    for (QCheckBox* box : FFlagBoxes)
        page->addWidget(box);
    page->addLayout(background);
    page->addWidget(GBNodes);
    page->addWidget(gbLayers);
    page->addWidget(btnSetAsDefault);
    // The stretch takes the spare height, so the controls stay together at the top.
    page->addStretch(1);
}

void TF2DSettings::ArrangeIsolineLevel()
{
    EDIsolineLevel->SetDecimals(1);
    // The unit comes from the field's data, and by default a label would render text that looks
    // like markup as rich text.
    LBIsolineLevelUnit->setTextFormat(Qt::PlainText);
    auto* spin = Named<TGQSpinButton>("UDIsolineLevel", nullptr, Qt::Horizontal);
    const auto step = [this](int direction) {
        // The fraction is dropped before the step. With an increment of 1, 12.7 goes up to 13 and
        // down to 11; as `trunc` cuts towards zero, -2.5 goes up to -1.
        EDIsolineLevel->SetValue(std::trunc(EDIsolineLevel->GetValue()) + direction * EDIsolineLevel->Increment());
    };
    connect(spin, &TGQSpinButton::UpClick, this, [step] { step(+1); });
    connect(spin, &TGQSpinButton::DownClick, this, [step] { step(-1); });

    auto* row = new QHBoxLayout(GBIsolineLevel);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(EDIsolineLevel);
    row->addWidget(spin);
    row->addWidget(LBIsolineLevelUnit, 1);
}

void TF2DSettings::Localize()
{
    GBLight->setTitle(ModuleText(11, "LIGHT"));
    CBLightEnabled->setText(ModuleText(7, "On / Off"));
    FPolarCoordinates->LBPhi->setText(ModuleText(8, "Tilt:"));
    FPolarCoordinates->LBTeta->setText(ModuleText(9, "Orientatin:"));
    for (std::size_t i = 0; i < FFlagBoxes.size(); ++i)
        FFlagBoxes[i]->setText(ModuleText(FlagBoxes[i].TextIndex, FlagBoxes[i].Caption));
    lblBkColor->setText(ModuleText(32, "Bk color"));
    GBIsolineLevel->setTitle(ModuleText(27, "Isoline level"));
    SBInvertSelection->setText(ModuleText(28, "Invert selection"));
    btnSetAsDefault->setText(ModuleText(26, "Set as default"));
    GBNodes->Localize();
    gbLayers->Localize();
}

void TF2DSettings::SetLightAvailable(bool available)
{
    // Held apart from the page's own state: when `ShowView` enables the page again, Qt leaves a
    // group disabled here as it is.
    GBLight->setEnabled(available);
}

void TF2DSettings::ShowView()
{
    TFView2D* view = FHub.View();
    setEnabled(view != nullptr);

    const TViewOptions& options = view ? view->Options() : FHub.Defaults;
    const TView3DSettings& light = options.ViewSettings;
    CBLightEnabled->setChecked(light.LightEnabled != 0);
    FPolarCoordinates->SetValues({light.LightTilt, light.LightOrientation, light.LightDistance});
    for (std::size_t i = 0; i < FFlagBoxes.size(); ++i)
        FFlagBoxes[i]->setChecked(options.*FlagBoxes[i].Flag);
    btnBkColor->SetColor(options.BkColor);

    const TSelectionType kind = view ? view->Selection().Kind() : TSelectionType::None;
    SBInvertSelection->setVisible(IsIsland(kind));
    GBIsolineLevel->setVisible(IsIsoline(kind));
    if (view && IsIsoline(kind)) {
        // The limits come before the level, since those of the field shown last might not contain
        // it.
        EDIsolineLevel->SetLimits(view->Matrix().ZRange().Min, view->Matrix().ZRange().Max);
        EDIsolineLevel->Init(view->Selection().Model().Isolines().Level);
        LBIsolineLevelUnit->setText(FixedText(view->Matrix().Info().Z.Unit));
    }
}

void TF2DSettings::ApplyToView()
{
    TFView2D* view = FHub.View();
    if (!view)
        return;
    // Starts from the view's present options, so that whatever has no control here, such as the
    // light distance, keeps its value.
    TViewOptions options = view->Options();
    const TPolarValues direction = FPolarCoordinates->GetValues();
    options.ViewSettings.LightEnabled = CBLightEnabled->isChecked();
    options.ViewSettings.LightTilt = StoredAngle(direction.Tilt);
    options.ViewSettings.LightOrientation = StoredAngle(direction.Orientation);
    for (std::size_t i = 0; i < FFlagBoxes.size(); ++i)
        options.*FlagBoxes[i].Flag = FFlagBoxes[i]->isChecked();
    options.BkColor = btnBkColor->Color();
    view->SetOptions(options);
}

void TF2DSettings::ApplyIsolineLevel()
{
    // A level entered while no isoline is selected is ignored.
    if (TFView2D* view = FHub.View(); view && IsIsoline(view->Selection().Kind()))
        view->Selection().Change(&TSelectionModel::SetIsolineLevel, EDIsolineLevel->GetValue());
}

void TF2DSettings::InvertIslands()
{
    if (TFView2D* view = FHub.View(); view && IsIsland(view->Selection().Kind()))
        view->Selection().Change(&TSelectionModel::InvertIslands);
}

void TF2DSettings::SetAsDefault()
{
    if (!FHub.View())
        return;
    // The hub's defaults are replaced before they are written, so they hold for the running
    // program even if the writing fails.
    FHub.Defaults = FHub.View()->Options();
    ReportFailure(WriteDefaultSettings(ModuleKey, FHub.Defaults));
}

} // namespace zr::view2d
