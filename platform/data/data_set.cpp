#include "platform/data/data_set.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace zr {

namespace {

/// UTF-8, one name to a line.
constexpr char RetiredNamesProperty[] = "RetiredFieldNames";

template <class Test>
std::vector<IZRDataField*> FieldsWhere(const std::vector<std::unique_ptr<TZRDataField>>& fields, Test test)
{
    std::vector<IZRDataField*> found;
    for (const auto& field : fields) {
        if (test(*field))
            found.push_back(field.get());
    }
    return found;
}

IZRDataField* FieldOrNull(const std::vector<IZRDataField*>& fields, int index)
{
    return index >= 0 && index < std::ssize(fields) ? fields[index] : nullptr;
}

} // namespace

IH<TZRDataSet> TZRDataSet::Create(IDataSetObserver* observer)
{
    return new TZRDataSet(observer);
}

int TZRDataSet::AddRef()
{
    return ++FReferences;
}

int TZRDataSet::Release()
{
    // Closing runs foreign code, which may take and drop references: do it while one is still held.
    if (FReferences == 1)
        Close();
    const int left = --FReferences;
    if (left == 0)
        delete this;
    return left;
}

void TZRDataSet::SetName(const QString& name)
{
    FName = name;
    SetTitle(QFileInfo(name).fileName());
}

void TZRDataSet::SetTitle(const QString& title)
{
    FTitle = title;
    if (FObserver)
        FObserver->DataSetChanged(*this);
}

void TZRDataSet::SetModified(bool modified)
{
    if (std::exchange(FModified, modified) != modified && FObserver)
        FObserver->DataSetChanged(*this);
}

int TZRDataSet::GetTypeCount() const
{
    return static_cast<int>(ListFieldTypes().size());
}

QStringList TZRDataSet::ListFieldTypes() const
{
    QStringList types;
    for (const auto& field : FFields)
        types.append(field->FTypeName);
    types.removeDuplicates();
    return types;
}

QString TZRDataSet::FieldTypeOfKind(const QString& kind, int index) const
{
    QStringList types = ListFieldTypes();
    types.removeIf([&](const QString& type) { return !GetField(type, 0)->Properties().Has(kind); });
    return types.value(index);
}

int TZRDataSet::GetFieldCount(const QString& type) const
{
    return static_cast<int>(ListFields(type).size());
}

int TZRDataSet::GetFieldCountAt(int typeIndex) const
{
    const QStringList types = ListFieldTypes();
    return typeIndex >= 0 && typeIndex < types.size() ? GetFieldCount(types[typeIndex]) : 0;
}

IZRDataField* TZRDataSet::GetField(const QString& type, int index) const
{
    return FieldOrNull(ListFields(type), index);
}

IZRDataField* TZRDataSet::FieldAt(int typeIndex, int index) const
{
    const QStringList types = ListFieldTypes();
    return typeIndex >= 0 && typeIndex < types.size() ? GetField(types[typeIndex], index) : nullptr;
}

IZRDataField* TZRDataSet::FindField(const QString& type, const QString& name) const
{
    const auto field =
        std::ranges::find_if(FFields, [&](const auto& each) { return each->FName == name && each->FTypeName == type; });
    return field == FFields.end() ? nullptr : field->get();
}

IZRDataField* TZRDataSet::FindFieldByName(const QString& displayName) const
{
    const auto field = std::ranges::find_if(FFields, [&](const auto& each) {
        return displayName.startsWith(each->FName) && each->GetDisplayName() == displayName;
    });
    return field == FFields.end() ? nullptr : field->get();
}

std::vector<IZRDataField*> TZRDataSet::ListFields() const
{
    std::vector<IZRDataField*> fields;
    for (const QString& type : ListFieldTypes())
        std::ranges::copy(ListFields(type), std::back_inserter(fields));
    return fields;
}

std::vector<IZRDataField*> TZRDataSet::ListFields(const QString& type) const
{
    return FieldsWhere(FFields, [&type](const TZRDataField& field) { return field.GetTypeName() == type; });
}

std::vector<IZRDataField*> TZRDataSet::ListFieldsOfKind(TFieldKind kind) const
{
    std::vector<IZRDataField*> fields = ListFields();
    std::erase_if(fields, [kind](const IZRDataField* field) { return field->GetKind() != kind; });
    return fields;
}

std::vector<IZRDataField*> TZRDataSet::ListFieldsByAge() const
{
    return FieldsWhere(FFields, [](const TZRDataField&) { return true; });
}

void TZRDataSet::ForEachField(const std::function<void(IZRDataField*)>& visit) const
{
    const std::vector<IZRDataField*> fields = ListFields();
    const std::vector<IH<IZRDataField>> held(fields.begin(), fields.end());
    for (IZRDataField* field : held) {
        if (FClosed || !field->IsDetached())
            visit(field);
    }
}

QString TZRDataSet::MakeUniqueFieldName(const QString& base) const
{
    const QStringList retired = RetiredNames();
    QSet<QString> taken(retired.begin(), retired.end());
    for (const auto& field : FFields)
        taken.insert(field->FName);

    QString name = base;
    for (int number = 2; taken.contains(name); ++number)
        name = base + QString(" (%1)").arg(number);
    return name;
}

IZRDataField* TZRDataSet::AddField(const QString& type, const QString& name, std::vector<TPropertyValue> properties)
{
    const QString freeName = FindField(type, name) ? MakeUniqueFieldName(name) : name;
    TZRDataField& field =
        *FFields.emplace_back(std::make_unique<TZRDataField>(*this, type, freeName, std::move(properties)));
    field.FDetached = FClosed;
    SetModified(true);
    if (FObserver)
        FObserver->FieldAdded(field);
    return &field;
}

void TZRDataSet::RemoveField(IZRDataField* field)
{
    const auto entry = std::ranges::find_if(FFields, [field](const auto& each) { return each.get() == field; });
    if (entry == FFields.end())
        return;
    const IH<TZRDataField> removed(entry->get());
    FRemovedFields.push_back(std::move(*entry));
    FFields.erase(entry);
    SetModified(true);
    Detach(*removed);
}

void TZRDataSet::RetireFieldName(const QString& name)
{
    const QByteArray text = (RetiredNames() << name).join('\n').toUtf8();
    const auto* bytes = reinterpret_cast<const std::byte*>(text.constData());
    FProperties.CreateProperty(RetiredNamesProperty, 0)->SetData({bytes, bytes + text.size()});
}

void TZRDataSet::SendEvent(int event, void* a, void* b)
{
    const IH<TZRDataSet> alive(this);
    FCompanions.SendEvent(event, a, b);
    for (TZRDataField* field : HoldFields())
        field->SendEvent(event, a, b);
}

void TZRDataSet::Close()
{
    if (std::exchange(FClosed, true))
        return;
    const IH<TZRDataSet> alive(this);
    for (TZRDataField* field : HoldFields())
        Detach(*field);
    FCompanions.DetachAll();
    if (IDataSetObserver* observer = std::exchange(FObserver, nullptr))
        observer->DataSetClosed(*this);
}

std::vector<IH<TZRDataField>> TZRDataSet::HoldFields() const
{
    std::vector<IH<TZRDataField>> held;
    held.reserve(FFields.size());
    for (const auto& field : FFields)
        held.emplace_back(field.get());
    return held;
}

QStringList TZRDataSet::RetiredNames() const
{
    const IH<IZRDataProperty> property = FProperties.GetProperty(RetiredNamesProperty);
    if (!property)
        return {};
    const QByteArrayView text(property->GetData(), static_cast<qsizetype>(property->GetSize()));
    return QString::fromUtf8(text).split('\n');
}

bool TZRDataSet::IsNameShared(const TZRDataField& field) const
{
    // The older field keeps the plain name, so that a display name does not change when a field is added.
    const auto first = std::ranges::find_if(FFields, [&field](const auto& each) { return each->FName == field.FName; });
    return first != FFields.end() && first->get() != &field;
}

void TZRDataSet::Detach(TZRDataField& field)
{
    if (std::exchange(field.FDetached, true))
        return;
    field.FObjects.DetachAll();
    field.FCompanions.DetachAll();
    if (FObserver)
        FObserver->FieldDetached(field);
}

void TZRDataSet::FieldChanged(TZRDataField& field)
{
    if (field.FDetached)
        return;
    SetModified(true);
    if (FObserver)
        FObserver->FieldChanged(field);
}

void TZRDataSet::DropRemovedField(TZRDataField& field)
{
    std::erase_if(FRemovedFields, [&field](const auto& each) { return each.get() == &field; });
}

} // namespace zr
