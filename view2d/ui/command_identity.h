#pragma once

namespace zr::view2d {

/// By these the host groups this module's menu items and tool buttons.
inline constexpr char CommandGroup[] = "View2D";
inline constexpr char CommandOwnerFile[] = "zrv2d.dll";

/// Fills the record of a menu item or a tool button that no `TVisibleCmd` installs.
template <class ElementInfo>
ElementInfo* Described(ElementInfo* element, const char* description)
{
    element->Group = CommandGroup;
    element->OwnerFile = CommandOwnerFile;
    element->Description = description;
    return element;
}

} // namespace zr::view2d
