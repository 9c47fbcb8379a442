#pragma once

#include <utility>

namespace zr::view2d {

/// A new control with that `objectName`, for a layout to take.
template <class Control, class... Arguments>
Control* Named(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

} // namespace zr::view2d
