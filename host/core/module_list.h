#pragma once

#include "api/module.h"
#include "host/core/registration_log.h"

#include <QStringList>

namespace zr::host {

/// The loaded modules and their commands.
class TModuleList {
public:
    struct TModule {
        /// The file's name without folder and extension, such as "zrv2d".
        QString Deliverable;
        IZRModule* Record;
        TModuleDllEntry Entry;
    };

    TModuleList(IZRHost& host, TRegistrationLog& log) : FHost(host), FLog(log) {}

    /// Lets the modules register, one after another. One warning names those that cannot.
    void Load(const QStringList& files);
    void RegisterComponent(IInternalZRComponent* component);
    /// Installs the commands, and tells the modules that all have registered and what their texts are.
    void Start();
    void ReloadTexts();
    /// Has the modules destroy their objects, the last one first. The libraries stay mapped.
    void Unload();

    const std::vector<TModule>& Modules() const { return FModules; }

private:
    /// Answers why the module cannot be used; nothing when it has registered.
    QString Register(const QString& file);
    void ForEachComponent(const std::function<void(IInternalZRComponent&)>& visit);
    void NotifyModules(void (IZRModule::*notice)(int, int));

    IZRHost& FHost;
    TRegistrationLog& FLog;
    std::vector<TModule> FModules;
    std::vector<IInternalZRComponent*> FComponents;
};

} // namespace zr::host
