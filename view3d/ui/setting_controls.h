#pragma once

#include "api/view3d.h"
#include "platform/widgets/named.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QComboBox;

namespace zr {
class TFPolarCoordinates;
class TGQSlider;
} // namespace zr

namespace zr::view3d {

class TFSelectMaterial;

template <class T>
using TSetting = T TView3DSettings::*;

struct TDirectionSettings {
    TSetting<std::uint16_t> Tilt;
    TSetting<std::uint16_t> Orientation;
    TSetting<float> Distance;
};

struct TFontSettings {
    TSetting<char[30]> Name;
    TSetting<std::uint8_t> Size;
    TSetting<bool> Bold;
    TSetting<bool> Italic;
};

/// One of the module's texts.
struct TCaption {
    int Index = 0;
    const char* BuiltIn = "";

    QString Text() const;
};

/// Makes controls that are bound to fields of a settings record and to the module's texts. Any number of them may
/// show one field. Only the user's edits are passed on, and each changes nothing but the control's own fields.
class TSettingControls : public QObject {
public:
    using TEdit = std::function<void(TView3DSettings&)>;

    /// `onEdit` gets what to do to the record.
    explicit TSettingControls(std::function<void(const TEdit&)> onEdit) : FOnEdit(std::move(onEdit)) {}

    void Show(const TView3DSettings& settings);
    /// Of the direction pickers alone.
    void ShowDirections(const TView3DSettings& settings) const;
    void Localize() const;

    /// A label, a button or a group box.
    template <class T>
    T* Captioned(const char* name, TCaption caption)
    {
        T* control = Named<T>(name);
        AddCaption(caption, [control](const QString& text) {
            if constexpr (requires { control->setTitle(text); })
                control->setTitle(text);
            else
                control->setText(text);
        });
        return control;
    }
    void AddCaption(TCaption caption, std::function<void(const QString&)> show);

    /// For `bool` and `std::uint8_t`.
    template <class T>
    QWidget* CheckBox(const char* name, TCaption caption, TSetting<T> setting);
    /// The items stand for `first` and the numbers after it. For `TSurfaceDrawType` and `std::uint8_t`.
    template <class T>
    QWidget* Choice(const char* name, const QStringList& items, int first, TSetting<T> setting);
    QWidget* Edit(const char* name, int minimum, int maximum, TSetting<std::uint8_t> setting);
    QWidget* Slider(const char* name, int maximum, TSetting<std::uint8_t> setting);
    /// In hundredths, from 1 to 100.
    TGQSlider* PercentSlider(const char* name, TSetting<float> setting);
    QWidget* ColorButton(const char* name, TSetting<TColor> setting);
    QWidget* FontButton(const char* name, const TFontSettings& font);
    TFPolarCoordinates* Direction(const char* name, const TDirectionSettings& direction);
    TFSelectMaterial* Colors(const char* name, const QString& lastRow, const std::array<TSetting<TColor>, 4>& colors);

private:
    using TShow = std::function<void(const TView3DSettings&)>;

    template <class Control, class Signal>
    void Bind(Control* control, Signal edited, TShow show, TEdit store);
    void ChooseFont(const TFontSettings& font);

    std::function<void(const TEdit&)> FOnEdit;
    TView3DSettings FShown;
    std::vector<TShow> FShows;
    std::vector<TShow> FDirectionShows;
    std::vector<std::pair<TCaption, std::function<void(const QString&)>>> FCaptions;
};

/// A list that may be narrower than its longest item.
QComboBox* NewComboBox(const char* name);

} // namespace zr::view3d
