/*
 * Connects the controls of the property page with the settings of the 3D window set last by
 * SetView. A control hands its change as a function to ApplyToView, which runs it on that window's
 * settings, has the window apply them and then refreshes both layouts from the result. The
 * window's settings are thus the one source of truth, and the controls merely show them. The page
 * points to the window without owning it, so SetView must be given another window or null before
 * the current one goes.
 */
#include "view3d/ui/properties_page.h"

#include "framework/module.h"
#include "platform/system/ansi_text.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/slider.h"
#include "view3d/core/settings_file.h"
#include "view3d/ui/view_window.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QTabWidget>

#include <tuple>
#include <utility>

namespace zr::view3d {

namespace {

constexpr char SettingsFilter[] = "3D properties file (*.3dp)|*.3dp";

QString DefaultsPath()
{
    // The name is appended as it is, so the folder has to end with a separator.
    return ModuleHost->GetSettingsFolder() + "default.3dp";
}

} // namespace

TF3DProperties::TF3DProperties() : FControls([this](const TSettingControls::TEdit& edit) { ApplyToView(edit); })
{
    setObjectName("TF3DProperties");
    SimplePanel = BuildSimplePanel();
    PC = BuildAdvancedPages();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(4);
    layout->addWidget(SimplePanel);
    layout->addWidget(PC);
    layout->addWidget(BuildButtons());
    layout->addStretch(1);
    // This also records the layout: BBSimpleClick and ShowLayoutCaption read it from PC.
    PC->hide();

    connect(&tmrAutoRotateCamera, &QTimer::timeout, this, &TF3DProperties::tmrAutoRotateCameraTimer);
    FControls.Show(FDefaultSettings);
    Localize();
    setEnabled(false);
}

void TF3DProperties::FillMaterialPresets()
{
    FMaterialFiles = TFolderFiles(ModuleHost->GetSettingsFolder(), "*.mat");
    FMaterialFiles.Refresh();
    QStringList names;
    // The names keep the order of the files, because CBMaterialPresetsChange uses the index in the
    // list to find the path.
    for (const QString& path : FMaterialFiles.GetFiles())
        names.append(MaterialName(path));
    for (QComboBox* list : FMaterialLists) {
        list->clear();
        list->addItems(names);
        list->setCurrentIndex(-1);
    }
}

void TF3DProperties::LoadDefaults()
{
    // Starts from the built-in values, so that nothing of earlier defaults remains when there is
    // no file.
    FDefaultSettings = {};
    // There is no such file until the user sets a default.
    std::ignore = LoadSettingsFile(DefaultsPath(), FDefaultSettings);
}

void TF3DProperties::SetView(TFView3D* view)
{
    // The settings hold colours but not the name of the preset they came from, so the choice is
    // cleared for another window and kept for the same one.
    if (std::exchange(FView, view) != view) {
        for (QComboBox* list : FMaterialLists)
            list->setCurrentIndex(-1);
    }
    // Unchecking a button does not emit `clicked`, so the timer is stopped here by hand. A change
    // from one window to another leaves it running, and it then turns the new one.
    if (!view) {
        tmrAutoRotateCamera.stop();
        sbtAutoRotateCameraCW->setChecked(false);
        sbtAutoRotateCameraCCW->setChecked(false);
    }
    setEnabled(view != nullptr);
    // Also for the same window, whose data set may have gained or lost fields meanwhile.
    UpdateControls();
}

void TF3DProperties::UpdateControls()
{
    if (FView)
        FControls.Show(FView->FViewSettings);
    FillSkinLists();
    // Comes after the controls are shown, as the caption is worked out from the slider's position.
    for (TGQSlider* slider : FScaleSliders)
        ShowScaleCaption(slider);
}

void TF3DProperties::UpdateDirections()
{
    if (FView)
        FControls.ShowDirections(FView->FViewSettings);
}

void TF3DProperties::Localize()
{
    // The order counts: the layout button and the scale sliders have texts that depend on the
    // state, and these must be set over the plain captions.
    FControls.Localize();
    ShowLayoutCaption();
    UpdateControls();
}

void TF3DProperties::ApplyToView(const TSettingControls::TEdit& edit)
{
    if (!FView)
        return;
    // Runs at once, or not at all without a window, so callers may capture locals by reference.
    edit(FView->FViewSettings);
    FView->ApplyViewSettings();
    UpdateControls();
}

void TF3DProperties::FillSkinLists()
{
    QStringList names;
    qsizetype chosen = -1;
    if (const IZRDataField* shown = FView ? FView->Render().GetDataField() : nullptr) {
        for (const IZRDataField* field : shown->GetDataSet()->ListFieldsOfKind(TFieldKind::Matrix))
            names.append(field->GetDisplayName());
        // A skin whose field is no longer there falls back to the field shown. If that is not
        // listed either, -1 leaves the lists without a choice.
        chosen = names.indexOf(FixedText(FView->FViewSettings.ColorMap));
        if (chosen < 0)
            chosen = names.indexOf(shown->GetDisplayName());
    }
    for (QComboBox* list : FSkinLists) {
        list->clear();
        list->addItems(names);
        list->setCurrentIndex(static_cast<int>(chosen));
    }
}

void TF3DProperties::ShowScaleCaption(TGQSlider* slider) const
{
    const std::optional<double> sideToHeight = FView ? FView->Render().Scale().SideToHeight() : std::nullopt;
    // The position is a percentage: a field 32 µm across and 93 nm high has a ratio of about 344,
    // and at 10 the caption reads 344 * 10 / 100 = 34.4. Without a ratio the position itself is
    // shown.
    const double ratio = slider->Position() * (sideToHeight ? *sideToHeight / 100 : 1);
    slider->SetCaption(ModuleText(33, "Z scale") + QString::asprintf(" [%.1f:1]", ratio));
}

void TF3DProperties::ShowLayoutCaption()
{
    // `isHidden` tells whether PC itself was hidden; `isVisible` would also be false while the
    // whole page is out of sight.
    BBSimple->setText(PC->isHidden() ? ModuleText(53, "Advanced >>") : ModuleText(54, "<< Simple"));
}

void TF3DProperties::CBColorMapChange(const QString& name)
{
    ApplyToView([&](TView3DSettings& settings) { SetFixedText(settings.ColorMap, name); });
}

void TF3DProperties::CBMaterialPresetsChange(int index)
{
    // Sets the list of the other layout too, which emits no `activated` and so does not come back
    // here.
    for (QComboBox* list : FMaterialLists)
        list->setCurrentIndex(index);
    TStatus status;
    // An index out of range gives an empty path. A failure is reported after the window and the
    // controls have been brought up to date.
    ApplyToView([&](auto& settings) { status = LoadMaterialFile(FMaterialFiles.GetFiles().value(index), settings); });
    ReportFailure(status);
}

void TF3DProperties::BBSetAsDefaultClick()
{
    if (!FView)
        return;
    FDefaultSettings = FView->FViewSettings;
    ReportFailure(SaveSettingsFile(DefaultsPath(), FDefaultSettings));
}

void TF3DProperties::BBSavePropClick()
{
    const auto choice = AskSaveFile({.Title = "Save 3D properties", .Filter = SettingsFilter});
    // The window is checked after the dialog, since it may be closed while the dialog runs its
    // event loop.
    if (choice && FView)
        ReportFailure(SaveSettingsFile(choice->Path, FView->FViewSettings));
}

void TF3DProperties::BBLoadPropClick()
{
    const auto path = AskOpenFile({.Title = "Load 3D properties", .Filter = SettingsFilter});
    if (!path)
        return;
    TStatus status;
    ApplyToView([&](TView3DSettings& settings) { status = LoadSettingsFile(*path, settings); });
    ReportFailure(status);
}

void TF3DProperties::BBSimpleClick()
{
    const bool advanced = PC->isHidden();
    SimplePanel->setVisible(!advanced);
    PC->setVisible(advanced);
    ShowLayoutCaption();
}

void TF3DProperties::sbtAutoRotateCameraCWClick(QAbstractButton* clicked)
{
    (clicked == sbtAutoRotateCameraCW ? sbtAutoRotateCameraCCW : sbtAutoRotateCameraCW)->setChecked(false);
    // The click has already changed the button, so pressing the active one again ends here
    // unchecked and stops the rotation.
    if (clicked->isChecked())
        tmrAutoRotateCamera.start();
    else
        tmrAutoRotateCamera.stop();
}

void TF3DProperties::tmrAutoRotateCameraTimer()
{
    if (!FView)
        return;
    std::uint16_t& orientation = FView->FViewSettings.CameraOrientation;
    const int turned = orientation + (sbtAutoRotateCameraCW->isChecked() ? 1 : -1);
    // Computed as an int, so a step below 0 wraps properly: -1 becomes 359. Clockwise, 359 goes to
    // 360, which is kept, and then 361 becomes 1.
    orientation = static_cast<std::uint16_t>(turned == 360 ? turned : (turned + 360) % 360);
    FView->ApplyViewSettings();
    // Refreshes the directions alone, which spares refilling the skin lists at every tick.
    UpdateDirections();
}

} // namespace zr::view3d
