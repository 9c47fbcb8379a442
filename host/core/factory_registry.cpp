/*
 * Plain and companion factories share one list, told apart by the owner class, and each addition
 * goes through the registration log so that it can be rolled back with its module.
 */
#include "host/core/factory_registry.h"

#include <algorithm>

namespace zr::host {

void TFactoryRegistry::Register(IZRFactoryClass* factory)
{
    if (factory)
        FLog.Append(FEntries, {factory->GetName(), {}, factory});
}

IZRFactoryClass* TFactoryRegistry::Find(const QString& name) const
{
    // Where two factories share a name, the one registered first is found.
    const auto entry = std::ranges::find(FEntries, name, &TEntry::Name);
    return entry == FEntries.end() ? nullptr : entry->Factory;
}

void TFactoryRegistry::RegisterCompanion(const QString& ownerClass, const QString& factoryName,
                                         IZRFactoryClass* factory)
{
    if (factory)
        FLog.Append(FEntries, {factoryName, ownerClass, factory});
}

std::vector<IZRFactoryClass*> TFactoryRegistry::CompanionsOf(const QString& ownerClass) const
{
    std::vector<IZRFactoryClass*> factories;
    // The result keeps the order of registration, which is thus the order in which companions are
    // made.
    for (const TEntry& entry : FEntries) {
        if (entry.OwnerClass == ownerClass)
            factories.push_back(entry.Factory);
    }
    return factories;
}

} // namespace zr::host
