#pragma once

#include "api/status.h"

#include <QLibrary>

namespace zr {

/// A library of the program's own, loaded at run time. Its code stays mapped after it is let go.
class TCustomDLL {
public:
    /// Loads "Name.dll", "name.so" or "name" as `name.so` from the `LibraryFolder`, never from the
    /// search path; a folder in `name` is ignored. An empty name lets the library go.
    TStatus SetFileName(const QString& name);
    /// Loads exactly that file.
    TStatus LoadPath(const QString& path);

    bool IsLoaded() const { return FLoaded; }

    /// The exported function of that name and type, or null: `Resolve<int(int)>("Twice")`.
    template <class Function>
    Function* Resolve(const char* name)
    {
        return FLoaded ? reinterpret_cast<Function*>(FLibrary.resolve(name)) : nullptr;
    }

private:
    QLibrary FLibrary;
    bool FLoaded = false;
};

} // namespace zr
