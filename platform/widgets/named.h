#pragma once

#include <QString>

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

} // namespace zr
