#include "platform/system/folder_files.h"

#include <QDir>

namespace zr {

TFolderFiles::TFolderFiles(QString folder, QString mask) : FFolder(std::move(folder)), FMask(std::move(mask))
{
    Refresh();
}

void TFolderFiles::Refresh()
{
    FFiles.clear();
    // QDir would take an empty name for the working folder.
    if (FFolder.isEmpty())
        return;
    for (const QFileInfo& file : QDir(FFolder).entryInfoList({FMask}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        FFiles.append(file.absoluteFilePath());
}

QStringList TFolderFiles::GetNames() const
{
    QStringList names;
    for (const QString& file : FFiles)
        names.append(QFileInfo(file).completeBaseName());
    return names;
}

} // namespace zr
