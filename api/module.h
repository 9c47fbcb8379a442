#pragma once

#include "api/counted.h"

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;

namespace zr {

class IZRDataField;
class IZRHost;

inline constexpr int HostInterfaceVersion = 10;

/// What a module is to the host.
class IZRModule {
public:
    virtual QString GetVersion() const = 0;
    virtual int GetInterfaceVersion() const = 0;
    /// Null where the module has none.
    virtual QIcon GetIcon() const = 0;
    virtual QString GetDescription() const = 0;
    virtual void Notify(int a, int b) = 0;
    /// All modules have registered, and their commands are installed.
    virtual void ModulesLoaded(int a, int b) = 0;
    /// Called at start, and whenever the language changes.
    virtual void TextsChanged(int a, int b) = 0;

protected:
    ~IZRModule() = default;
};

/// The two functions that a module exports, with C linkage.
using TRegisterZRModule = IZRModule* (*)(IZRHost* host);
using TModuleDllEntry = int (*)(void* instance, int reason, void* reserved);
inline constexpr char RegisterEntryName[] = "_RegisterZRModule";
inline constexpr char DllEntryName[] = "ModuleDllEntry";
/// The reason of `ModuleDllEntry` on which the module destroys its objects.
inline constexpr int ModuleDetachReason = 0;

/// What a command is to the host.
class IInternalZRComponent {
public:
    virtual void Install(IZRHost* host) = 0;
    /// Called after all commands are installed.
    virtual void RegisterProtocol() = 0;
    virtual void Reserved() = 0;
    virtual void LoadTexts() = 0;

protected:
    ~IInternalZRComponent() = default;
};

/// A page of the view properties, the additional data or the preferences.
class IZRFrame {
public:
    virtual ~IZRFrame() = default;

    /// The host gives the page a parent; the frame still owns it.
    virtual QWidget* GetControl() const = 0;
    virtual int SendEvent(int event, void* a = nullptr, void* b = nullptr) = 0;
    /// A "." separates the levels of the preferences' tree.
    virtual QString GetPath() const = 0;
    /// Read again after the texts changed.
    virtual QString GetCaption() const = 0;
    virtual bool GetFlag() const = 0;
};

inline constexpr int FunctionDone = 0;
inline constexpr int FunctionFailed = 1;

/// A function that can be run with a parameter text.
struct TFuncInfo {
    QString Name;
    QString Caption;
    QString Help;
    int Tag = 0;
    QIcon Icon;
    /// Gets the field to work on, which it may replace by its result, and the function's `Tag`.
    /// Answers `FunctionDone` or `FunctionFailed`.
    std::function<int(IH<IZRDataField>& field, int tag, const QString& parameters)> OnExecute;
};

class IZRFuncsGroup {
public:
    virtual int GetCount() const = 0;
    /// Null outside 0 to the count less one.
    virtual const TFuncInfo* GetFunc(int index) const = 0;

protected:
    ~IZRFuncsGroup() = default;
};

} // namespace zr
