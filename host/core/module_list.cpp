/*
 * Takes modules from library file to running program and back. Load registers each file within its
 * own log transaction, Start then installs the commands and notifies the modules, and Unload calls
 * their entry points in reverse. Load has to come before Start, since the commands it installs are
 * those the modules registered. Calls into modules are guarded one by one, so a failure in one
 * leaves the rest working.
 */
#include "host/core/module_list.h"

#include "host/core/guard.h"
#include "platform/widgets/dialogs.h"

#include <QFileInfo>
#include <QLibrary>

namespace zr::host {

namespace {

void Detach(TModuleDllEntry entry)
{
    // The entry point is optional; a library without it resolves to null and is passed over.
    if (entry)
        Guarded([entry] { entry(nullptr, ModuleDetachReason, nullptr); });
}

} // namespace

void TModuleList::Load(const QStringList& files)
{
    QStringList failures;
    for (const QString& file : files) {
        // One transaction for each file: a module that fails halfway takes back what it had
        // registered, and those before it keep theirs.
        FLog.Begin();
        const QString failure = Register(file);
        if (failure.isEmpty()) {
            FLog.Commit();
        } else {
            FLog.RollBack();
            failures.append(QString("%1: %2").arg(QFileInfo(file).fileName(), failure));
        }
    }
    if (!failures.isEmpty())
        ShowWarning("The program runs without these modules:\n" + failures.join('\n'));
}

QString TModuleList::Register(const QString& file)
{
    const QFileInfo info(file);
    QLibrary library(info.absoluteFilePath());
    // Resolving all symbols at once makes a missing one fail here in load rather than in a later
    // call. Preventing the unload keeps the module's code mapped for pointers that are still held.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load())
        return library.errorString();
    const auto registerModule = reinterpret_cast<TRegisterZRModule>(library.resolve(RegisterEntryName));
    if (!registerModule)
        return QString("The library has no function %1.").arg(RegisterEntryName);

    IZRModule* record = nullptr;
    if (const TStatus status = Attempt([&] { record = registerModule(&FHost); }); !status)
        return "Its registration failed. " + status.Error();

    const auto entry = reinterpret_cast<TModuleDllEntry>(library.resolve(DllEntryName));
    // The version is compared before the record is kept, so Start only notifies modules with the
    // host's interface version.
    if (!record || record->GetInterfaceVersion() != HostInterfaceVersion) {
        Detach(entry);
        // Detaching may have destroyed the record, so only the pointer is tested here.
        return record ? "It was built for another version of the program." : "It did not register.";
    }
    FModules.push_back({info.completeBaseName(), record, entry});
    return {};
}

void TModuleList::RegisterComponent(IInternalZRComponent* component)
{
    if (component)
        FLog.Append(FComponents, component);
}

void TModuleList::Start()
{
    // Each pass finishes for all components before the next begins, so every command has had its
    // Install call when the first protocol is registered.
    ForEachComponent([this](IInternalZRComponent& component) { component.Install(&FHost); });
    ForEachComponent(&IInternalZRComponent::RegisterProtocol);
    NotifyModules(&IZRModule::ModulesLoaded);
    NotifyModules(&IZRModule::TextsChanged);
}

void TModuleList::ReloadTexts()
{
    // In the order of start-up, where a module has the last word on its commands' texts.
    ForEachComponent(&IInternalZRComponent::LoadTexts);
    NotifyModules(&IZRModule::TextsChanged);
}

void TModuleList::Unload()
{
    // The commands are the modules' objects, so their pointers go before the modules destroy them.
    FComponents.clear();
    while (!FModules.empty()) {
        const TModuleDllEntry entry = FModules.back().Entry;
        // The module leaves the list before it is detached, so no record in the list points to a
        // destroyed object.
        FModules.pop_back();
        Detach(entry);
    }
}

void TModuleList::ForEachComponent(const std::function<void(IInternalZRComponent&)>& visit)
{
    // By index, because a command may register further ones as it is installed.
    for (std::size_t i = 0; i < FComponents.size(); ++i)
        Guarded([&] { visit(*FComponents[i]); });
}

void TModuleList::NotifyModules(void (IZRModule::*notice)(int, int))
{
    for (const TModule& module : FModules)
        Guarded([&] { (module.Record->*notice)(0, 0); });
}

} // namespace zr::host
