#pragma once

#include <QStringList>

namespace zr {

/// The files of one folder that match a mask such as "*.pal", in any letter case, sorted by name.
class TFolderFiles {
public:
    TFolderFiles() = default;
    TFolderFiles(QString folder, QString mask);

    /// Reads the folder again. A missing folder has no files.
    void Refresh();

    const QString& GetFolder() const { return FFolder; }
    /// The full paths.
    const QStringList& GetFiles() const { return FFiles; }
    /// The same files without folder and extension, as a list of presets shows them.
    QStringList GetNames() const;

private:
    QString FFolder;
    QString FMask;
    QStringList FFiles;
};

} // namespace zr
