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

template <class T>
class TZRForm final : public TFormWrapper {
public:
    using TCreate = std::function<T*(IZRClass* wrapper)>;

    TZRForm(QString name, IZRFactoryClass* factory, TCreate create)
        : TFormWrapper(std::move(name), factory), FCreate(std::move(create))
    {}

    T* Form() const { return static_cast<T*>(FForm.data()); }

private:
    TForm* CreateForm() override { return FCreate(this); }

    TCreate FCreate;
};

/// Makes wrappers named `formName` for windows of `T`. Its constructor takes the wrapper as an
/// `IZRClass*`, which has its field by then, and the `shared` objects of the module, if any, by reference.
template <class T>
class TZRFormFactoryClass final : public IZRFactoryClass {
public:
    template <class... Shared>
    TZRFormFactoryClass(QString name, QString formName, Shared&... shared)
        : FName(std::move(name)), FFormName(std::move(formName)),
          FCreateForm([&shared...](IZRClass* wrapper) { return new T(wrapper, shared...); })
    {}

    QString GetName() const override { return FName; }
    std::unique_ptr<IZRClass> Create() override { return std::make_unique<TZRForm<T>>(FFormName, this, FCreateForm); }

private:
    QString FName;
    QString FFormName;
    typename TZRForm<T>::TCreate FCreateForm;
};

/// Opens a view: makes `field` the active one, adds `object` to it and sends it `ZRE_ATTACH`.
/// False for a missing or detached field.
bool AttachToField(std::unique_ptr<IZRClass> object, IZRDataField* field);

} // namespace zr
