#pragma once

#include "api/data.h"
#include "api/types.h"
#include "platform/system/folder_files.h"
#include "platform/widgets/form.h"

#include <array>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;

namespace zr {
class TGQColorButton;
class TGQEdit;
} // namespace zr

namespace zr::palette {

class TMarkerEditor;
class TPaletteMap;
struct TPalettePreferences;

/// The page "Palette" of the view properties. It follows the active field, where that has a palette.
class TFEditPalette final : public TForm {
public:
    explicit TFEditPalette(const TPalettePreferences& preferences);

    /// Reads the range, the histogram and the markers anew, if it shows that field.
    void FieldChanged(IZRDataField* field);
    /// After the markers were changed from outside.
    void ShowMarkers();
    void ShowAdjustPercent();
    void Localize();

private:
    void HandleEvent(int event, void* a, void* b) override;
    void SetField(IZRDataField* field);

    QGroupBox* MakeActiveMarkerBox();
    QLayout* MakeBoundariesRow();
    QGroupBox* MakePresetsBox();
    /// A button whose caption is the module's text at `textIndex`, or else `caption`.
    template <class Button, class Handler>
    Button* MakeButton(const QString& name, int textIndex, const QString& caption, Handler onClick);

    void ShowActiveMarker();
    void EDHeightEnterValue();
    void SetActiveColor(TColor color);
    void SBAdjustMarkersClick();

    void RefreshPresets();
    void LoadFile(const QString& path);
    void SaveFile(const QString& path);
    void SBSaveClick();
    void SBLoadClick();
    void SBSetAsDefaultClick();
    void LBCopyPaletteClick();
    void LBPastePaletteClick();
    void ReplaceMarkers(const TPaletteMap& markers);

    struct TCaption {
        QAbstractButton* Button;
        int TextIndex;
        QString BuiltIn;
    };

    const TPalettePreferences& FPreferences;
    IH<IZRDataField> FField;
    TFolderFiles FPresetFiles;
    std::vector<TCaption> FCaptions;

    QLabel* LBField;
    TMarkerEditor* FEditor;
    QGroupBox* GBActiveMarker = nullptr;
    QLabel* LBHeight = nullptr;
    TGQEdit* EDHeight = nullptr;
    TGQColorButton* GQColorButton = nullptr;
    /// Red, green and blue.
    std::array<TGQEdit*, 3> FConstituents{};
    QAbstractButton* SBDelete = nullptr;
    QLabel* Label4 = nullptr;
    TGQEdit* EDAdjustMarkersPercent = nullptr;
    QGroupBox* GBPresets = nullptr;
    QComboBox* CBPresets = nullptr;
};

} // namespace zr::palette
