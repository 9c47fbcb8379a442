/*
 * Implements a field of a data set: a name, a type, a bag of properties and two lists of attached
 * objects. Each reference to a field is also one to its data set, so whoever holds a field keeps
 * the whole set alive. Changes of name, type, description or data are passed to the set, which
 * marks itself modified and tells its observer. Calls that run the code of attached objects first
 * take a reference of their own, so that the field outlasts them.
 */
#include "platform/data/data_field.h"

#include "api/events.h"
#include "platform/data/data_set.h"
#include "platform/data/property.h"

namespace zr {

namespace {

constexpr char DescriptionProperty[] = "Description";

} // namespace

TZRDataField::TZRDataField(TZRDataSet& dataSet, QString typeName, QString name, std::vector<TPropertyValue> properties)
    : FDataSet(dataSet), FTypeName(std::move(typeName)), FName(std::move(name))
{
    for (TPropertyValue& property : properties)
        FProperties.CreateProperty(property.Name, 0)->SetData(std::move(property.Bytes));
}

int TZRDataField::AddRef()
{
    FDataSet.AddRef();
    return ++FReferences;
}

int TZRDataField::Release()
{
    // Either call may destroy this field.
    TZRDataSet& dataSet = FDataSet;
    const int left = --FReferences;
    // At zero, a field still in its set survives, since the set searches only its removed fields.
    // The set is released last, because that may delete it together with its lists.
    if (left == 0)
        dataSet.DropRemovedField(*this);
    dataSet.Release();
    return left;
}

IZRDataSet* TZRDataField::GetDataSet() const
{
    return &FDataSet;
}

TFieldKind TZRDataField::GetKind() const
{
    // The first match wins, so a field with both the matrix and the table property is a matrix.
    if (FProperties.Has(MatrixDataKind))
        return TFieldKind::Matrix;
    if (FProperties.Has(TableDataKind))
        return TFieldKind::Table;
    return FProperties.Has(ServiceLayerKind) ? TFieldKind::ServiceLayer : TFieldKind::Other;
}

void TZRDataField::SetName(const QString& name)
{
    Rename(FTypeName, name);
}

void TZRDataField::SetTypeName(const QString& typeName)
{
    Rename(typeName, FName);
}

void TZRDataField::Rename(const QString& typeName, const QString& name)
{
    if (typeName == FTypeName && name == FName)
        return;
    // The pair differs from the field's own here, so a field that is found is another one. If the
    // type already has an "A", the new name becomes "A (2)" or the next free number.
    FName = FDataSet.FindField(typeName, name) ? FDataSet.MakeUniqueFieldName(name) : name;
    FTypeName = typeName;
    // Has to follow both assignments, so that the next look-up builds the index from the new name
    // and type.
    FDataSet.IndexChanged();
    FDataSet.FieldChanged(*this);
}

QString TZRDataField::GetDescription() const
{
    const IH<IZRDataProperty> property = FProperties.GetProperty(DescriptionProperty);
    const QString description =
        property ? FixedText({reinterpret_cast<const char*>(property->GetData()), property->GetSize()}) : QString();
    // A missing description and an empty one both give the type name.
    return description.isEmpty() ? FTypeName : description;
}

void TZRDataField::SetDescription(const QString& description)
{
    TZRPropertyStr(&FProperties, DescriptionProperty).Set(description);
    FDataSet.FieldChanged(*this);
}

QString TZRDataField::GetDisplayName(TNameScope scope) const
{
    // If "A" exists in type T1 and later in T2, the older shows as "A" and the younger as "A
    // [T2]".
    const QString name = FDataSet.IsNameShared(*this) ? QString("%1 [%2]").arg(FName, FTypeName) : FName;
    if (scope == TNameScope::DataSet || FDataSet.GetTitle().isEmpty())
        return name;
    return FDataSet.GetTitle() + ": " + name;
}

IZRDataField* TZRDataField::CopyTo(IZRDataSet* target, const QString& name)
{
    if (!target)
        return nullptr;
    const IH<TZRDataField> alive(this);
    // Whatever the companions write into the properties on this event is copied along; the second
    // event follows once the values are taken.
    FCompanions.SendEvent(ZRE_STORE_STATE);
    std::vector<TPropertyValue> properties = FProperties.CopyValues();
    FCompanions.SendEvent(ZRE_DROP_STATE);
    return target->AddField(FTypeName, name.isEmpty() ? FName : name, std::move(properties));
}

void TZRDataField::DataChanged(IZRClass* sender)
{
    const IH<TZRDataField> alive(this);
    FDataSet.FieldChanged(*this);
    SendEvent(ZRE_DATA_CHANGED, sender);
}

void TZRDataField::SendEvent(int event, void* a, void* b)
{
    const IH<TZRDataField> alive(this);
    FCompanions.SendEvent(event, a, b);
    FObjects.SendEvent(event, a, b);
}

IZRClass* TZRDataField::Add(const QString& name, std::unique_ptr<IZRClass> object)
{
    // Nobody would ever tell an object of a detached field to go.
    return FDetached ? nullptr : FObjects.Add(name, std::move(object));
}

void TZRDataField::Remove(IZRClass* object)
{
    // The object may hold the last reference.
    const IH<TZRDataField> alive(this);
    FObjects.Remove(object);
}

IZRClass* TZRDataField::Find(const QString& name) const
{
    return FObjects.Find(name);
}

void TZRDataField::RemoveCompanion(IZRClass* companion)
{
    FCompanions.Remove(companion);
}

IZRClass* TZRDataField::FindCompanion(const QString& name) const
{
    return FCompanions.Find(name);
}

} // namespace zr
