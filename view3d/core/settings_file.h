#pragma once

#include "api/status.h"
#include "api/view3d.h"

namespace zr::view3d {

/// The colour written as "red;green;blue", of which each keeps its low byte; `fallback` for any other text.
TColor ParseColor(const QString& text, TColor fallback);

/// Other sections and keys of an existing file stay.
TStatus SaveSettingsFile(const QString& path, const TView3DSettings& settings);
/// A key that is missing, or holds no value of its kind, leaves its field as it is.
TStatus LoadSettingsFile(const QString& path, TView3DSettings& settings);

/// The name under which a material file is listed.
QString MaterialName(const QString& path);
/// Takes the colours of surface, light and background and the shininess, as far as the file gives them.
TStatus LoadMaterialFile(const QString& path, TView3DSettings& settings);

} // namespace zr::view3d
