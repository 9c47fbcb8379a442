/*
 * Keeps the library's single module object and the globals that its other code reads.
 * `CreateModule` builds the object, whose base constructor fills the globals, and `DestroyModule`
 * takes it down, whereupon the base destructor clears them.
 */
#include "framework/module.h"

#include "platform/widgets/icons.h"

namespace zr {

IZRHost* ModuleHost = nullptr;
QString ModuleKey;
QStringList ModuleTexts;

namespace {

const char* deliverableName = "";

/// Owned, but no smart pointer: it must go while the application object lives, and never at exit.
TModule* moduleRecord = nullptr;

void Call(const TZRModule::TZRModuleCallback& callback)
{
    if (callback)
        callback();
}

} // namespace

QString ModuleText(int index, const QString& builtIn)
{
    // `value` gives an empty string for an index out of range.
    const QString text = ModuleTexts.value(index);
    return text.isEmpty() ? builtIn : text;
}

QIcon ModuleIcon(const QString& name)
{
    return LoadIcon(deliverableName, name);
}

QCursor ModuleCursor(const QString& name, QPoint hotSpot)
{
    return LoadCursor(deliverableName, name, hotSpot);
}

void TZRModule::Notify(int, int)
{
    Call(FOnNotify);
}

void TZRModule::ModulesLoaded(int, int)
{
    Call(FOnModulesLoaded);
}

void TZRModule::TextsChanged(int, int)
{
    Call(FOnTextsChanged);
}

TModule::TModule(IZRHost& host, const QString& description, TModuleOptions options)
    : FTextSection(std::move(options.TextSection))
{
    // Set first, because `LoadTexts` below calls through it.
    ModuleHost = &host;
    ModuleKey = host.GetBasePath() + options.Key;
    FIcon = ModuleIcon(options.IconName);
    FDescription = description;
    LoadTexts();
}

TModule::~TModule()
{
    // Runs after the derived class's members are destroyed, so their destructors can still use the
    // globals.
    ModuleTexts.clear();
    ModuleKey.clear();
    ModuleHost = nullptr;
}

void TModule::TextsChanged(int a, int b)
{
    // Reloaded before the callback, so that it finds the new language's texts.
    LoadTexts();
    TZRModule::TextsChanged(a, b);
}

void TModule::RegisterService(const QString& name, IZRClass& service)
{
    ModuleHost->Objects()->Register(name, &service);
    // Kept for `DestroyModule`; the service must live until then.
    FServices.push_back(&service);
}

void TModule::LoadTexts()
{
    if (!FTextSection.isEmpty())
        ModuleTexts = ModuleHost->LoadTextSection(FTextSection);
}

IZRModule* CreateModule(const char* deliverable, const std::function<std::unique_ptr<TModule>()>& create)
{
    // Set before `create` runs, since the module's constructor loads its icon under this name.
    deliverableName = deliverable;
    if (!moduleRecord)
        moduleRecord = create().release();
    return moduleRecord;
}

void DestroyModule()
{
    // The exchange empties the record, so a second call does nothing. The module is deleted on
    // return, after the loop.
    const std::unique_ptr<TModule> module(std::exchange(moduleRecord, nullptr));
    if (!module)
        return;
    // First, so that no event reaches a service while the members are taken apart.
    for (IZRClass* service : module->FServices)
        ModuleHost->Objects()->Unregister(service);
}

} // namespace zr
