#pragma once

#include "api/data.h"

#include <functional>

namespace zr {

/// The base of every `IZRClass`. `TSet` and `TField` say how it holds its data set and its field.
template <class TSet, class TField>
class TZRClassT : public IZRClass {
public:
    explicit TZRClassT(QString name = "Noname", IZRFactoryClass* owner = nullptr)
        : FOwner(owner), FName(std::move(name))
    {}
    Q_DISABLE_COPY_MOVE(TZRClassT)

    IZRDataSet* GetDataSet() const override { return FDataSet; }
    IZRDataField* GetDataField() const override { return FDataField; }
    QString GetName() const override { return FName; }
    IZRFactoryClass* GetOwner() const override { return FOwner; }

    void HandleEvent(int event, void* a, void* b) override
    {
        if (FOnEvent)
            FOnEvent(event, a, b);
    }

    void SetDataSet(IZRDataSet* dataSet) { FDataSet = dataSet; }
    void SetDataField(IZRDataField* field) { FDataField = field; }

protected:
    TSet FDataSet{};
    TField FDataField{};
    IZRFactoryClass* FOwner;
    std::function<void(int event, void* a, void* b)> FOnEvent;
    QString FName;
};

/// For services, and for companions, whose reference on their owner would be a cycle.
using TPlainClass = TZRClassT<IZRDataSet*, IZRDataField*>;
/// For view clients, form wrappers and renderers, which keep their data alive.
using TCountedClass = TZRClassT<IH<IZRDataSet>, IH<IZRDataField>>;

/// Makes objects of `T`. Its constructor takes the factory as an `IZRFactoryClass*`, and then the
/// `shared` objects of the module, if any, by reference.
template <class T>
class TZRFactoryClass final : public IZRFactoryClass {
public:
    template <class... Shared>
    explicit TZRFactoryClass(QString name, Shared&... shared)
        : FName(std::move(name)), FCreate([this, &shared...] { return std::make_unique<T>(this, shared...); })
    {}
    Q_DISABLE_COPY_MOVE(TZRFactoryClass)

    QString GetName() const override { return FName; }
    std::unique_ptr<IZRClass> Create() override { return FCreate(); }

private:
    QString FName;
    std::function<std::unique_ptr<IZRClass>()> FCreate;
};

/// The field's companion `Interface::CompanionName`, or null: `FindCompanion<IPalette>(field)`.
template <class Interface>
Interface* FindCompanion(IZRDataField* field)
{
    return field ? dynamic_cast<Interface*>(field->Objects().FindCompanion(Interface::CompanionName)) : nullptr;
}

} // namespace zr
