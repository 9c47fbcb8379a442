/*
 * Builds controls and ties them to fields of a settings record. Bind files a function that shows
 * the field and, on an edit, hands FOnEdit a second one that writes it; the record itself is
 * changed by whoever supplied FOnEdit. Show runs the filed functions in the order in which the
 * controls were made, and captions wait in a list of their own for Localize. The functions hold
 * bare pointers, so the controls must still exist whenever this object is asked to show something.
 */
#include "view3d/ui/setting_controls.h"

#include "framework/module.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"
#include "platform/widgets/color_button.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/polar_coordinates.h"
#include "platform/widgets/slider.h"
#include "view3d/ui/select_material.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace zr::view3d {

QString TCaption::Text() const
{
    return ModuleText(Index, BuiltIn);
}

void TSettingControls::Show(const TView3DSettings& settings)
{
    // ChooseFont starts from this copy, since a click brings no record with it.
    FShown = settings;
    for (const TShow& show : FShows)
        show(settings);
}

void TSettingControls::ShowDirections(const TView3DSettings& settings) const
{
    for (const TShow& show : FDirectionShows)
        show(settings);
}

void TSettingControls::Localize() const
{
    for (const auto& [caption, show] : FCaptions)
        show(caption.Text());
}

void TSettingControls::AddCaption(TCaption caption, std::function<void(const QString&)> show)
{
    // Shown at once, so a control has its text before the first Localize.
    show(caption.Text());
    FCaptions.emplace_back(caption, std::move(show));
}

template <class Control, class Signal>
void TSettingControls::Bind(Control* control, Signal edited, TShow show, TEdit store)
{
    FShows.push_back(std::move(show));
    // The store function reads the control when FOnEdit runs it, not when the signal comes, so it
    // has to run before the control is given another value.
    connect(control, edited, this, [this, store = std::move(store)] { FOnEdit(store); });
}

template <class T>
QWidget* TSettingControls::CheckBox(const char* name, TCaption caption, TSetting<T> setting)
{
    auto* box = Captioned<QCheckBox>(name, caption);
    // QCheckBox emits clicked for the user's clicks and not for setChecked, so showing a record
    // does not come back as an edit.
    Bind(
        box, &QCheckBox::clicked, [=](const auto& settings) { box->setChecked(settings.*setting); },
        [=](auto& settings) { settings.*setting = box->isChecked(); });
    return box;
}

// The template's body is in this file, so a field of another type needs its own line here.
template QWidget* TSettingControls::CheckBox(const char*, TCaption, TSetting<bool>);
template QWidget* TSettingControls::CheckBox(const char*, TCaption, TSetting<std::uint8_t>);

template <class T>
QWidget* TSettingControls::Choice(const char* name, const QStringList& items, int first, TSetting<T> setting)
{
    auto* list = Named<QComboBox>(name);
    list->addItems(items);
    const auto show = [=](const TView3DSettings& settings) {
        // With `first` 1, a setting of 3 selects item 2. A number beyond the list shows item 0;
        // one below `first` gives a negative index, which leaves the box without a choice.
        const int index = static_cast<int>(settings.*setting) - first;
        list->setCurrentIndex(index < list->count() ? index : 0);
    };
    Bind(list, &QComboBox::activated, show,
         [=](auto& settings) { settings.*setting = static_cast<T>(list->currentIndex() + first); });
    return list;
}

template QWidget* TSettingControls::Choice(const char*, const QStringList&, int, TSetting<TSurfaceDrawType>);
template QWidget* TSettingControls::Choice(const char*, const QStringList&, int, TSetting<std::uint8_t>);

QWidget* TSettingControls::Edit(const char* name, int minimum, int maximum, TSetting<std::uint8_t> setting)
{
    auto* edit = Named<TGQEdit>(name);
    // The limits must lie within 0 to 255, because the store casts the number to a byte.
    edit->SetLimits(minimum, maximum);
    edit->SetWidthInDigits(4);
    Bind(
        edit, &TGQEdit::EnterValue, [=](const auto& settings) { edit->Init(settings.*setting); },
        [=](auto& settings) { settings.*setting = static_cast<std::uint8_t>(edit->GetValueInt()); });
    return edit;
}

QWidget* TSettingControls::Slider(const char* name, int maximum, TSetting<std::uint8_t> setting)
{
    auto* slider = Named<TGQSlider>(name);
    slider->SetRange(0, maximum);
    Bind(
        slider, &TGQSlider::Changed, [=](const auto& settings) { slider->SetInternalPosition(settings.*setting); },
        [=](auto& settings) { settings.*setting = static_cast<std::uint8_t>(slider->PositionInt()); });
    return slider;
}

TGQSlider* TSettingControls::PercentSlider(const char* name, TSetting<float> setting)
{
    auto* slider = Named<TGQSlider>(name);
    slider->SetRange(1, 100);
    // The fraction is rounded on its way to the slider because a float seldom holds hundredths
    // exactly: 0.29 is kept as 0.28999999, which would be cut to 28.
    Bind(
        slider, &TGQSlider::Changed,
        [=](const auto& settings) { slider->SetInternalPosition(RoundToInt(settings.*setting * 100.0)); },
        [=](auto& settings) { settings.*setting = static_cast<float>(slider->Position() / 100); });
    return slider;
}

QWidget* TSettingControls::ColorButton(const char* name, TSetting<TColor> setting)
{
    auto* button = Named<TGQColorButton>(name);
    Bind(
        button, &TGQColorButton::Change, [=](const auto& settings) { button->SetColor(settings.*setting); },
        [=](auto& settings) { settings.*setting = button->Color(); });
    return button;
}

QWidget* TSettingControls::FontButton(const char* name, const TFontSettings& font)
{
    auto* button = Named<QPushButton>(name);
    // A long name must not widen the page.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Filed without Bind, because a click opens a dialog and has no value of the button to store.
    FShows.emplace_back([=](const TView3DSettings& settings) { button->setText(FixedText(settings.*font.Name)); });
    connect(button, &QPushButton::clicked, this, [this, font] { ChooseFont(font); });
    return button;
}

void TSettingControls::ChooseFont(const TFontSettings& font)
{
    QFontDialog dialog(ModuleHost->MainWindow());
    // The record keeps the size in pixels and the dialog works in points. At 96 dpi a point is
    // 1.333 pixels, so a size of 16 is offered as 12 points.
    const double pixelsPerPoint = dialog.logicalDpiY() / 72.0;
    const int points = RoundToIndex(FShown.*font.Size / pixelsPerPoint, 1, 255);
    dialog.setCurrentFont(QFont(FixedText(FShown.*font.Name), points, FShown.*font.Bold ? QFont::Bold : QFont::Normal,
                                FShown.*font.Italic));
    if (!ShowModal(dialog))
        return;

    const QFont chosen = dialog.currentFont();
    // This edit refers to local variables, so FOnEdit must run it before returning and may not
    // keep it for later.
    FOnEdit([&](TView3DSettings& settings) {
        SetFixedText(settings.*font.Name, chosen.family());
        // An untouched size is not written back, since the rounding to whole points could alter
        // it: at 120 dpi 14 pixels are offered as 8 points, which would return as 13.
        if (chosen.pointSize() != points)
            settings.*font.Size = static_cast<std::uint8_t>(RoundToIndex(chosen.pointSizeF() * pixelsPerPoint, 1, 255));
        settings.*font.Bold = chosen.bold();
        settings.*font.Italic = chosen.italic();
    });
}

TFPolarCoordinates* TSettingControls::Direction(const char* name, const TDirectionSettings& direction)
{
    auto* picker = Named<TFPolarCoordinates>(name);
    AddCaption({10, "Tilt:"}, [picker](const QString& text) { picker->LBPhi->setText(text); });
    // Every picker copies the captions of the light's, whose orientation is spelt out.
    AddCaption({11, "Orientation:"}, [picker](const QString& text) { picker->LBTeta->setText(text); });
    AddCaption({12, "Distance"}, [picker](const QString& text) { picker->SLDistance->SetCaption(text); });

    const TShow show = [=](const TView3DSettings& settings) {
        picker->SetValues({settings.*direction.Tilt, settings.*direction.Orientation, settings.*direction.Distance});
    };
    // The record's angles have no sign, so a typed -10 becomes 350.
    const auto unsignedAngle = [](int degrees) {
        // The remainder keeps the sign of a negative angle, hence the added turn before the second
        // one. 360 itself stays 360, while 370 becomes 10.
        return static_cast<std::uint16_t>(degrees >= 0 && degrees <= 360 ? degrees : (degrees % 360 + 360) % 360);
    };
    // Filed here as well as by Bind, so that ShowDirections can move the pickers without touching
    // the other controls.
    FDirectionShows.push_back(show);
    Bind(picker, &TFPolarCoordinates::OnChange, show, [=](TView3DSettings& settings) {
        const TPolarValues values = picker->GetValues();
        settings.*direction.Tilt = unsignedAngle(values.Tilt);
        settings.*direction.Orientation = unsignedAngle(values.Orientation);
        settings.*direction.Distance = values.Distance;
    });
    return picker;
}

TFSelectMaterial* TSettingControls::Colors(const char* name, const QString& lastRow,
                                           const std::array<TSetting<TColor>, 4>& colors)
{
    auto* frame = Named<TFSelectMaterial>(name, lastRow);
    const auto show = [=](const TView3DSettings& settings) {
        frame->SetColors({settings.*colors[0], settings.*colors[1], settings.*colors[2], settings.*colors[3]});
    };
    Bind(frame, &TFSelectMaterial::OnChange, show, [=](TView3DSettings& settings) {
        // The frame's signal does not say which colour was edited, so all four are written.
        for (std::size_t row = 0; row < colors.size(); ++row)
            settings.*colors[row] = frame->Colors()[row];
    });
    return frame;
}

QComboBox* NewComboBox(const char* name)
{
    auto* list = Named<QComboBox>(name);
    // The width asked for comes from the minimum length set below and not from the items; the
    // Expanding policy then lets the list take what room there is.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(6);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return list;
}

} // namespace zr::view3d
