#pragma once

#include "api/host.h"

#include <QCursor>

#include <memory>

namespace zr {

// Every module links its own copy of the framework, and so has its own copy of these. They are set
// before the module's objects are built, and hold until the last of them is destroyed.

extern IZRHost* ModuleHost;
/// The module's key for `TReg`.
extern QString ModuleKey;
/// The module's text section in the current language.
extern QStringList ModuleTexts;

/// Item `index` of `ModuleTexts`, or `builtIn` where that is missing or empty.
QString ModuleText(int index, const QString& builtIn = {});

/// The module's drawing "resources/<name>.svg".
QIcon ModuleIcon(const QString& name);
QCursor ModuleCursor(const QString& name, QPoint hotSpot);

/// The named object cast to `Interface`, or null where its module is not loaded: `FindService<IProtocol>()`.
template <class Interface>
Interface* FindService(const QString& name = Interface::ServiceName)
{
    return dynamic_cast<Interface*>(ModuleHost->Objects()->Find(name));
}

/// The record that a module returns to the host.
class TZRModule : public IZRModule {
public:
    using TZRModuleCallback = std::function<void()>;

    virtual ~TZRModule() = default;

    QString GetVersion() const override { return FVersion; }
    int GetInterfaceVersion() const override { return FInterfaceVersion; }
    QIcon GetIcon() const override { return FIcon; }
    QString GetDescription() const override { return FDescription; }
    void Notify(int a, int b) override;
    void ModulesLoaded(int a, int b) override;
    void TextsChanged(int a, int b) override;

protected:
    QString FVersion = "1.0";
    int FInterfaceVersion = HostInterfaceVersion;
    QIcon FIcon;
    QString FDescription = "No";
    TZRModuleCallback FOnNotify;
    TZRModuleCallback FOnModulesLoaded;
    TZRModuleCallback FOnTextsChanged;
};

struct TModuleOptions {
    /// Appended to the host's base path to give `ModuleKey`, such as "\\View2D".
    QString Key;
    /// Loaded into `ModuleTexts` at registration, and again before each `FOnTextsChanged`.
    QString TextSection;
    /// A module without this drawing has no icon.
    QString IconName = "RC_MODULEICON";
};

/// The base of a module. Its commands, factories, services and pages are members of the derived
/// class, whose constructor registers them; `ZR_MODULE` makes it the library's module.
class TModule : public TZRModule {
public:
    TModule(IZRHost& host, const QString& description, TModuleOptions options = {});
    ~TModule() override;
    Q_DISABLE_COPY_MOVE(TModule)

    void TextsChanged(int a, int b) override;

protected:
    template <class... Components>
    void RegisterComponents(Components&... components)
    {
        (ModuleHost->RegisterComponent(&components), ...);
    }

    /// The service leaves the registry with the module.
    void RegisterService(const QString& name, IZRClass& service);

private:
    void LoadTexts();

    QString FTextSection;
    std::vector<IZRClass*> FServices;

    friend void DestroyModule();
};

/// What the two entries of `ZR_MODULE` do. A second registration answers the module that is there.
IZRModule* CreateModule(const char* deliverable, const std::function<std::unique_ptr<TModule>()>& create);
void DestroyModule();

} // namespace zr

/// Defines the library's entries. `Module` derives from `TModule` and is built from an `IZRHost&`.
#define ZR_MODULE(Module)                                                                                              \
    extern "C" zr::IZRModule* _RegisterZRModule(zr::IZRHost* host)                                                     \
    {                                                                                                                  \
        return zr::CreateModule(ZR_DELIVERABLE, [host] { return std::make_unique<Module>(*host); });                   \
    }                                                                                                                  \
    extern "C" int ModuleDllEntry(void*, int reason, void*)                                                            \
    {                                                                                                                  \
        if (reason == zr::ModuleDetachReason)                                                                          \
            zr::DestroyModule();                                                                                       \
        return 1;                                                                                                      \
    }
