/*
 * Delivers preset files to the user's settings folder and keeps a stored flag per file name, which
 * outlasts the copy itself.
 */
#include "host/core/settings.h"

#include "platform/system/reg.h"

#include <QDir>

namespace zr::host {

void InstallPresets(const QString& presetFolder, const QString& settingsFolder)
{
    const QString key = HostKey + QString("\\InstalledPresets");
    TReg settings;
    for (const QFileInfo& preset : QDir(presetFolder).entryInfoList(QDir::Files)) {
        if (settings.ReadBool(key, preset.fileName(), false))
            continue;
        QFile copy(QDir(settingsFolder).filePath(preset.fileName()));
        // An installation's files may be read-only, and a copy inherits that.
        if (!copy.exists() && QFile::copy(preset.filePath(), copy.fileName()))
            copy.setPermissions(copy.permissions() | QFile::WriteOwner);
        // Also marks a file that was already there and was left alone. A failed copy stays
        // unmarked and is tried again at the next call.
        if (copy.exists())
            settings.WriteBool(key, preset.fileName(), true);
    }
}

} // namespace zr::host
