#include "platform/system/custom_dll.h"

#include "platform/system/program_folders.h"
#include "platform/system/safe_file.h"

#include <QFileInfo>

namespace zr {

TStatus TCustomDLL::SetFileName(const QString& name)
{
    if (name.isEmpty()) {
        FLoaded = false;
        return TStatus::Ok();
    }
    const QString base = QFileInfo(QString(name).replace('\\', '/')).completeBaseName().toLower();
    return LoadPath(LibraryFolder() + '/' + base + ".so");
}

TStatus TCustomDLL::LoadPath(const QString& path)
{
    FLoaded = false;
    const QFileInfo file(path);
    if (!file.isFile())
        return CannotRead(path, "there is no such library");
    FLibrary.setFileName(file.absoluteFilePath());
    // A missing symbol should fail now, not in the middle of some later call.
    FLibrary.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    FLoaded = FLibrary.load();
    return FLoaded ? TStatus::Ok() : TStatus::Failure(FLibrary.errorString());
}

} // namespace zr
