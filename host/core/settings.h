#pragma once

#include <QString>

namespace zr::host {

/// The host's key for `TReg`, below which the modules keep theirs.
inline constexpr char BaseKey[] = "Software\\zr";
/// The key of the host's own values.
inline constexpr char HostKey[] = "Software\\zr\\Host";

/// Copies each file of `presetFolder` into `settingsFolder`, once: the user's own version of a
/// preset stays, and one that the user deleted does not come back.
void InstallPresets(const QString& presetFolder, const QString& settingsFolder);

} // namespace zr::host
