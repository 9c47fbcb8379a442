/*
 * Finds the program's folders anew at each call, two from where the executable lies and one from
 * the user's environment, and caches none.
 */
#include "platform/system/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zr {

QString LibraryFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/zr");
}

QString DataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zr");
}

QString ConfigurationFolder()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zr");
    // An existing folder is no error here, so every call may do this.
    folder.mkpath(folder.absolutePath());
    return folder.absolutePath();
}

} // namespace zr
