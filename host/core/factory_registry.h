/*
 * Holds plain pointers to the modules' factories and finds them by name or by the class whose
 * objects they make companions for.
 */
#pragma once

#include "api/registries.h"
#include "host/core/registration_log.h"

namespace zr::host {

class TFactoryRegistry final : public IZRFactoryRegistry {
public:
    explicit TFactoryRegistry(TRegistrationLog& log) : FLog(log) {}

    void Register(IZRFactoryClass* factory) override;
    IZRFactoryClass* Find(const QString& name) const override;
    void RegisterCompanion(const QString& ownerClass, const QString& factoryName, IZRFactoryClass* factory) override;

    std::vector<IZRFactoryClass*> CompanionsOf(const QString& ownerClass) const;
    // Forgets the pointers and deletes no factory.
    void Clear() { FEntries.clear(); }

private:
    struct TEntry {
        QString Name;
        /// Empty unless the factory makes companions.
        QString OwnerClass;
        IZRFactoryClass* Factory;
    };

    // Additions go through this log, so it must outlive the registry's use.
    TRegistrationLog& FLog;
    std::vector<TEntry> FEntries;
};

} // namespace zr::host
