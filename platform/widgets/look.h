#pragma once

namespace zr {

/// Gives the application the program's look: Fusion with a light palette, whatever the desktop's theme.
void ApplyLook();

} // namespace zr
