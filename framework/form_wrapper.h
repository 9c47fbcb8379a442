#pragma once

#include "framework/core/class_base.h"
#include "platform/widgets/form.h"

#include <stdexcept>

namespace zr {

/// Thrown by a window's constructor to refuse opening without a message, as when the user cancelled.
struct TCancelled : std::runtime_error {
    TCancelled() : std::runtime_error("Cancel operation!") {}
};

/// Ties a window to a field. It makes and shows the window on `ZRE_ATTACH`, passes every other
/// event on to it, and ends it when it is destroyed itself.
class TFormWrapper : public TCountedClass {
public:
    using TCountedClass::TCountedClass;
    ~TFormWrapper() override;

    void HandleEvent(int event, void* a, void* b) override;

protected:
    virtual TForm* CreateForm() = 0;

    QPointer<TForm> FForm;

private:
    void Attach(IZRDataField* field);
};

/// `T`'s constructor takes the wrapper as an `IZRClass*`, which has its field by then.
template <class T>
class TZRForm final : public TFormWrapper {
public:
    using TFormWrapper::TFormWrapper;

    T* Form() const { return static_cast<T*>(FForm.data()); }

private:
    TForm* CreateForm() override { return new T(this); }
};

template <class T>
class TZRFormFactoryClass final : public IZRFactoryClass {
public:
    TZRFormFactoryClass(QString name, QString formName) : FName(std::move(name)), FFormName(std::move(formName)) {}

    QString GetName() const override { return FName; }
    std::unique_ptr<IZRClass> Create() override { return std::make_unique<TZRForm<T>>(FFormName, this); }

private:
    QString FName;
    QString FFormName;
};

/// Opens a view: makes `field` the active one, adds `object` to it and sends it `ZRE_ATTACH`.
/// False for a missing or detached field.
bool AttachToField(std::unique_ptr<IZRClass> object, IZRDataField* field);

} // namespace zr
