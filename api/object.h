#pragma once

#include <QString>

#include <memory>

namespace zr {

class IZRDataField;
class IZRDataSet;
class IZRFactoryClass;

/// Whatever the host keeps for a module and sends events to: companions of data sets and fields,
/// view clients, named services and the commands that follow the active data.
class IZRClass {
public:
    virtual ~IZRClass() = default;

    virtual IZRDataSet* GetDataSet() const = 0;
    virtual IZRDataField* GetDataField() const = 0;
    /// `api/events.h` lists the codes and their arguments; unknown codes are ignored. A receiver may
    /// remove, and so destroy, itself or others during the call.
    virtual void HandleEvent(int event, void* a, void* b) = 0;
    virtual QString GetName() const = 0;
    /// The factory that made the object, or null.
    virtual IZRFactoryClass* GetOwner() const = 0;
};

class IZRFactoryClass {
public:
    virtual QString GetName() const = 0;
    virtual std::unique_ptr<IZRClass> Create() = 0;

protected:
    ~IZRFactoryClass() = default;
};

} // namespace zr
