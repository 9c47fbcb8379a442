#pragma once

#include "platform/system/folder_files.h"
#include "platform/widgets/form.h"
#include "view3d/ui/setting_controls.h"

#include <QTimer>

class QAbstractButton;
class QTabWidget;

namespace zr::view3d {

class TFView3D;

/// The page that edits the settings of the 3D window that was active last, in a simple or an advanced layout.
/// It also turns that window's camera automatically, and keeps the settings that new windows start from.
class TF3DProperties : public TForm {
public:
    static constexpr char Path[] = "View3D";

    TF3DProperties();

    /// Lists the material files of the settings folder.
    void FillMaterialPresets();
    /// The built-in settings, and over them the user's default file.
    void LoadDefaults();
    const TView3DSettings& DefaultSettings() const { return FDefaultSettings; }

    /// Without a window the page is disabled.
    void SetView(TFView3D* view);
    TFView3D* View() const { return FView; }
    /// Shows the window's settings: all of them, or only the directions of light and camera.
    void UpdateControls();
    void UpdateDirections();
    void Localize();

private:
    // In properties_layout.cpp.
    QWidget* BuildSimplePanel();
    QTabWidget* BuildAdvancedPages();
    QWidget* BuildViewTab();
    QWidget* BuildDrawTab();
    QWidget* BuildSurfaceGroup();
    QWidget* BuildAxesGroup();
    QWidget* BuildAutoRotation();
    QWidget* BuildButtons();
    QWidget* NewSkinList(const char* name);
    QWidget* NewMaterialList(const char* name);
    QWidget* NewScaleSlider(const char* name);

    /// Makes the edit in the window's settings, and shows the result there and here.
    void ApplyToView(const TSettingControls::TEdit& edit);
    void FillSkinLists();
    void ShowScaleCaption(TGQSlider* slider) const;
    void ShowLayoutCaption();

    void CBColorMapChange(const QString& name);
    void CBMaterialPresetsChange(int index);
    void BBSetAsDefaultClick();
    void BBSavePropClick();
    void BBLoadPropClick();
    void BBSimpleClick();
    void sbtAutoRotateCameraCWClick(QAbstractButton* clicked);
    void tmrAutoRotateCameraTimer();

    TFView3D* FView = nullptr;
    TView3DSettings FDefaultSettings;
    TFolderFiles FMaterialFiles;
    TSettingControls FControls;

    QWidget* SimplePanel = nullptr;
    QTabWidget* PC = nullptr;
    QAbstractButton* BBSimple = nullptr;
    QAbstractButton* sbtAutoRotateCameraCW = nullptr;
    QAbstractButton* sbtAutoRotateCameraCCW = nullptr;
    QTimer tmrAutoRotateCamera;
    /// Each layout has one of these.
    std::vector<QComboBox*> FSkinLists;
    std::vector<QComboBox*> FMaterialLists;
    std::vector<TGQSlider*> FScaleSliders;
};

} // namespace zr::view3d
