#pragma once

#include <QString>

namespace zr {

// The paths are absolute and have no separator at the end. The first two need the application object.

/// The modules and the other libraries: `<bin>/../lib/zr`.
QString LibraryFolder();

/// Texts, presets and samples: `<bin>/../share/zr`.
QString DataFolder();

/// The user's settings: `$XDG_CONFIG_HOME/zr`, as the variable stands at the call. It is made when missing.
QString ConfigurationFolder();

} // namespace zr
