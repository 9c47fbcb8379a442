#pragma once

#include "api/events.h"
#include "api/filer.h"
#include "api/module.h"
#include "api/object.h"

class QAction;

namespace zr {

/// A control on one of the host's tool bars. The host owns the record and the control.
struct TToolBarElementInfo {
    QWidget* Control = nullptr;
    /// Whether the module supplied the control.
    bool Custom = false;
    /// Neighbours of different groups are set apart by a separator.
    QString Group;
    QString OwnerFile;
    QString Description;
};

class IZRToolBar {
public:
    /// A record that holds a new `QToolButton`, or else `control`.
    virtual TToolBarElementInfo* NewElement(QWidget* control = nullptr) = 0;
    virtual void Add(TToolBarElementInfo* element) = 0;

protected:
    ~IZRToolBar() = default;
};

/// An item of the main menu. The host owns the record and the item.
struct TMenuElementInfo {
    QAction* Item = nullptr;
    QString Group;
    QString OwnerFile;
    QString Description;
};

class IZRMainMenu {
public:
    virtual TMenuElementInfo* NewItem() = 0;
    /// `path` names the parent menus, separated by backslashes; missing ones are made. `itemName`
    /// becomes the item's `objectName`.
    virtual void Insert(const QString& path, const QString& itemName, TMenuElementInfo* element) = 0;

protected:
    ~IZRMainMenu() = default;
};

/// The owners of companions.
inline constexpr char DataSetClassName[] = "TZRDataSet";
inline constexpr char DataFieldClassName[] = "TZRDataField";

class IZRFactoryRegistry {
public:
    virtual void Register(IZRFactoryClass* factory) = 0;
    virtual IZRFactoryClass* Find(const QString& name) const = 0;
    /// Every data set or field, as `ownerClass` says, gets one object of the factory.
    virtual void RegisterCompanion(const QString& ownerClass, const QString& factoryName, IZRFactoryClass* factory) = 0;

protected:
    ~IZRFactoryRegistry() = default;
};

class IZRFilerRegistry {
public:
    virtual IZRFiler* Find(const QString& name) const = 0;
    virtual IZRFiler* FindByDescription(const QString& description) const = 0;

protected:
    ~IZRFilerRegistry() = default;
};

/// The named objects: services and the commands that follow the active data. They are not owned.
class IZRObjectRegistry {
public:
    virtual void Register(const QString& name, IZRClass* object) = 0;
    virtual void Unregister(IZRClass* object) = 0;
    virtual IZRClass* Find(const QString& name) const = 0;
    /// Sends `ZRE_POPUP` to every object.
    virtual void BroadcastPopup(PopupEventRecord record) = 0;
    /// Removes and frees the items and submenus after the first `keep`.
    virtual void TrimMenu(QMenu* menu, int keep) = 0;

protected:
    ~IZRObjectRegistry() = default;
};

class IZRFrameRegistry {
public:
    virtual void Register(IZRFrame* frame) = 0;
    virtual IZRFrame* Find(const QString& path) const = 0;
    /// Brings the page to the front of its panel, and the panel into view, without taking the focus.
    virtual void Show(const QString& path) = 0;

protected:
    ~IZRFrameRegistry() = default;
};

class IZRFunctionRegistry {
public:
    /// Copies the group's functions.
    virtual void Register(const IZRFuncsGroup& group) = 0;

protected:
    ~IZRFunctionRegistry() = default;
};

/// The open data sets.
class IZRDataSetManager {
public:
    /// Opens the data set: the host takes a reference of its own. One that is open stays as it is.
    virtual void Add(IZRDataSet* dataSet) = 0;
    /// As `Add`, listing the data set under `group`.
    virtual void AddToGroup(IZRDataSet* dataSet, const QString& group) = 0;
    virtual void ForEach(const std::function<void(IZRDataSet*)>& visit) const = 0;
    /// Removes a field at the user's wish. Its name is not given out again, so that a replayed
    /// protocol comes to the same names.
    virtual void DeleteField(IZRDataField* field) = 0;
    /// By the display name of `TNameScope::Program`.
    virtual IZRDataField* FindField(const QString& displayName) const = 0;
    /// `base` with a number, and with "." and `extension` unless that is empty, which no open data set has.
    virtual QString MakeUniqueName(const QString& base, const QString& extension) const = 0;

protected:
    ~IZRDataSetManager() = default;
};

/// Numbers by which menus remember a data set without holding it. A number is never used twice.
class IZRDataSetIndex {
public:
    virtual int IdOf(IZRDataSet* dataSet) = 0;
    /// Null once the data set is closed or gone.
    virtual IZRDataSet* DataSetOf(int id) const = 0;

protected:
    ~IZRDataSetIndex() = default;
};

} // namespace zr
