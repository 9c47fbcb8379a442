/*
 * Looks up formats in a fixed table through one shared search, which answers null where nothing
 * matches.
 */
#include "host/core/filer_registry.h"

#include <QFileInfo>

#include <algorithm>

namespace zr::host {

IZRFiler* TFilerRegistry::Find(const QString& name) const
{
    return FindIf([&](const TEntry& entry) { return name == entry.Name; });
}

IZRFiler* TFilerRegistry::FindByDescription(const QString& description) const
{
    return FindIf([&](const TEntry& entry) { return entry.Filer->GetInfo().Description == description; });
}

IZRFiler* TFilerRegistry::ForFile(const QString& path) const
{
    // Only what follows the last dot counts, so "scan.old.TXT" gives "txt". The filer's own
    // extension is compared as it is and has to be in lower case to match.
    const QString extension = QFileInfo(path).suffix().toLower();
    return FindIf([&](const TEntry& entry) { return entry.Filer->GetInfo().Extension == extension; });
}

IZRFiler* TFilerRegistry::FindIf(const std::function<bool(const TEntry&)>& matches) const
{
    const TEntry* entry = std::ranges::find_if(FEntries, matches);
    return entry == std::end(FEntries) ? nullptr : entry->Filer;
}

} // namespace zr::host
