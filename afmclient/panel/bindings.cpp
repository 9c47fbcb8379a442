/*
 * Ties a control to one parameter by two one-way paths: `Observe` writes the reported value into
 * the control, and a signal of the control sends what the user did. For check boxes, lists and
 * radio buttons the sending signals are `clicked` and `activated`, which Qt emits on the user's
 * action but not when `setChecked` or `setCurrentIndex` shows a value, so nothing echoes back. A
 * slider and its edit share one sending path, the slider's.
 */
#include "afmclient/panel/bindings.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <cmath>

namespace zr::afmclient {

TGQEdit* Bind(TAfmDoc& doc, TParameterId parameter, TGQEdit* edit)
{
    doc.Observe(parameter, edit, [edit](double value) { ShowReported(*edit, value); });
    QObject::connect(edit, &TGQEdit::EnterValue, &doc, [&doc, parameter, edit] {
        doc.SendDouble(parameter, ConvertValue(edit->GetValue(), FindParameter(parameter)->Type));
    });
    return edit;
}

QCheckBox* Bind(TAfmDoc& doc, TParameterId parameter, QCheckBox* box)
{
    doc.Observe(parameter, box, [box](double value) { box->setChecked(value != 0); });
    QObject::connect(box, &QCheckBox::clicked, &doc, [&doc, parameter](bool on) { doc.SendBool(parameter, on); });
    return box;
}

QComboBox* Bind(TAfmDoc& doc, TParameterId parameter, QComboBox* box)
{
    doc.Observe(parameter, box, [box](double value) { box->setCurrentIndex(TruncToInt(value)); });
    QObject::connect(box, &QComboBox::activated, &doc, [&doc, parameter](int index) { doc.SendInt(parameter, index); });
    return box;
}

TSliderColumn Bind(TAfmDoc& doc, TParameterId parameter, TSliderColumn column)
{
    TGQSlider* slider = column.Slider;
    TGQEdit* edit = column.Edit;
    QObject::connect(slider, &TGQSlider::Change, edit, [slider, edit] { ShowReported(*edit, slider->Position()); });
    // An entry is not sent from here: it moves the slider, and the sending hangs on the slider's
    // `Changed`.
    QObject::connect(edit, &TGQEdit::EnterValue, slider, [slider, edit] { slider->SetPosition(edit->GetValue()); });
    QObject::connect(slider, &TGQSlider::Changed, &doc,
                     [&doc, parameter, slider] { doc.SendDouble(parameter, slider->Position()); });
    doc.Observe(parameter, slider, [slider, edit](double value) {
        // The slider gets whole positions. The edit is written last and gets the full value, so a
        // reported 12.7 gives 12 to the slider and 12.7 to the edit.
        slider->SetInternalPosition(std::trunc(value));
        ShowReported(*edit, value);
    });
    return column;
}

QGroupBox* NewChoiceGroup(TAfmDoc& doc, TParameterId parameter, const QString& title, QBoxLayout* layout,
                          std::span<const TChoice> choices, int (*indexOf)(double))
{
    QGroupBox* box = NewGroup(title, layout);
    auto* group = new QButtonGroup(box);
    for (int index = 0; const TChoice& choice : choices) {
        auto* button = Named<QRadioButton>(choice.Name, choice.Caption);
        button->setChecked(index == 0);
        group->addButton(button, index++);
        layout->addWidget(button);
        // The value is copied into the handler, so `choices` need not outlive this call.
        QObject::connect(button, &QRadioButton::clicked, &doc,
                         [&doc, parameter, value = choice.Value] { doc.SendDouble(parameter, value); });
    }
    doc.Observe(parameter, group, [group, indexOf](double value) {
        // An exclusive group does not let its last button go off.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(group->id(button) == indexOf(value));
        group->setExclusive(true);
    });
    return box;
}

void ShowReported(TGQEdit& edit, double value)
{
    // The user may have just selected the text in order to type over it.
    if (!edit.isModified() && edit.GetValue() == value)
        return;
    // Kept so that the user's limits can be put back once the value is in; it goes in under 0, 0
    // in their place.
    const TRange limits{edit.Minimum(), edit.Maximum()};
    edit.SetLimits(0, 0);
    edit.Init(value);
    edit.SetLimits(limits.Min, limits.Max);
}

} // namespace zr::afmclient
