#pragma once

#include <QLabel>

#include <utility>

namespace zr {

/// A new control with that `objectName`, for a layout or a parent to own: `Named<QLabel>("LBField", "None")`.
template <class T, class... Arguments>
T* Named(const QString& name, Arguments&&... arguments)
{
    auto* control = new T(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A label that shows its text as it stands, whatever a file or a translation has put into it.
inline QLabel* PlainLabel(const QString& text = {}, const QString& name = {})
{
    auto* label = Named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace zr
