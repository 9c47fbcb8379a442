#include "afmclient/panel/bindings.h"

#include "platform/system/numbers.h"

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
    QObject::connect(edit, &TGQEdit::EnterValue, slider, [slider, edit] { slider->SetPosition(edit->GetValue()); });
    QObject::connect(slider, &TGQSlider::Changed, &doc,
                     [&doc, parameter, slider] { doc.SendDouble(parameter, slider->Position()); });
    doc.Observe(parameter, slider, [slider, edit](double value) {
        slider->SetInternalPosition(std::trunc(value));
        ShowReported(*edit, value);
    });
    return column;
}

void ShowReported(TGQEdit& edit, double value)
{
    const TRange limits{edit.Minimum(), edit.Maximum()};
    edit.SetLimits(0, 0);
    edit.Init(value);
    edit.SetLimits(limits.Min, limits.Max);
}

} // namespace zr::afmclient
