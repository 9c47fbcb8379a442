/*
 * Keeps the fields of a data set in order of age, finds them by type and name, and reports changes
 * to an observer. Look-ups go through an index that is extended when a field is added and rebuilt
 * on demand after a removal or renaming. A removed field moves to a second list, where it stays
 * until its last reference is gone. Closing detaches the fields but leaves them readable, and the
 * last release closes the set before deleting it.
 */
#include "platform/data/data_set.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <ranges>

namespace zr {

namespace {

/// UTF-8, one name to a line.
const QString RetiredNamesProperty = QStringLiteral("RetiredFieldNames");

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
    // If foreign code took a reference during the closing and kept it, this is not zero, and the
    // set lives on closed.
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
    // The observer hears only of a real change of the flag, not of each repeated call.
    if (std::exchange(FModified, modified) != modified && FObserver)
        FObserver->DataSetChanged(*this);
}

int TZRDataSet::GetTypeCount() const
{
    return static_cast<int>(Index().Types.size());
}

QStringList TZRDataSet::ListFieldTypes() const
{
    return Index().Types;
}

QString TZRDataSet::FieldTypeOfKind(const QString& kind, int index) const
{
    for (const QString& type : Index().Types) {
        // The oldest field speaks for its type, and every listed type has at least one. The index
        // counts down only on types that have the kind, so index 1 skips the first match and
        // returns the second.
        if (FieldsOfType(type).front()->Properties().Has(kind) && index-- == 0)
            return type;
    }
    return {};
}

int TZRDataSet::GetFieldCount(const QString& type) const
{
    return static_cast<int>(FieldsOfType(type).size());
}

int TZRDataSet::GetFieldCountAt(int typeIndex) const
{
    const QStringList& types = Index().Types;
    return typeIndex >= 0 && typeIndex < types.size() ? GetFieldCount(types[typeIndex]) : 0;
}

IZRDataField* TZRDataSet::GetField(const QString& type, int index) const
{
    const std::vector<TZRDataField*>& fields = FieldsOfType(type);
    return index >= 0 && index < std::ssize(fields) ? fields[index] : nullptr;
}

IZRDataField* TZRDataSet::FieldAt(int typeIndex, int index) const
{
    // This call has brought the index up to date, so the look-up inside GetField does not rebuild
    // the list that is referred to here.
    const QStringList& types = Index().Types;
    return typeIndex >= 0 && typeIndex < types.size() ? GetField(types[typeIndex], index) : nullptr;
}

IZRDataField* TZRDataSet::FindField(const QString& type, const QString& name) const
{
    const std::span<TZRDataField* const> named = FieldsNamed(name);
    const auto field = std::ranges::find(named, type, &TZRDataField::FTypeName);
    return field == named.end() ? nullptr : *field;
}

IZRDataField* TZRDataSet::FindFieldByName(const QString& displayName) const
{
    const auto field = std::ranges::find_if(FFields, [&](const auto& each) {
        // Both forms of a display name begin with the plain name, so the prefix test spares
        // building the full text for most mismatches.
        return displayName.startsWith(each->FName) && each->GetDisplayName() == displayName;
    });
    return field == FFields.end() ? nullptr : field->get();
}

std::vector<IZRDataField*> TZRDataSet::ListFields() const
{
    std::vector<IZRDataField*> fields;
    fields.reserve(FFields.size());
    // Grouped by type: if A of T1, B of T2 and C of T1 were added in this order, the result is A,
    // C, B, whereas ListFieldsByAge gives A, B, C.
    for (const QString& type : Index().Types)
        std::ranges::copy(FieldsOfType(type), std::back_inserter(fields));
    return fields;
}

std::vector<IZRDataField*> TZRDataSet::ListFields(const QString& type) const
{
    const std::vector<TZRDataField*>& fields = FieldsOfType(type);
    return {fields.begin(), fields.end()};
}

std::vector<IZRDataField*> TZRDataSet::ListFieldsOfKind(TFieldKind kind) const
{
    std::vector<IZRDataField*> fields = ListFields();
    std::erase_if(fields, [kind](const IZRDataField* field) { return field->GetKind() != kind; });
    return fields;
}

std::vector<IZRDataField*> TZRDataSet::ListFieldsByAge() const
{
    std::vector<IZRDataField*> fields;
    fields.reserve(FFields.size());
    for (const auto& field : FFields)
        fields.push_back(field.get());
    return fields;
}

void TZRDataSet::ForEachField(const std::function<void(IZRDataField*)>& visit) const
{
    const std::vector<IZRDataField*> fields = ListFields();
    const std::vector<IH<IZRDataField>> held(fields.begin(), fields.end());
    for (IZRDataField* field : held) {
        // A field that an earlier visit removed is skipped. In a closed set every field is
        // detached, so there the test would skip them all.
        if (FClosed || !field->IsDetached())
            visit(field);
    }
}

QString TZRDataSet::MakeUniqueFieldName(const QString& base) const
{
    // Must come before FFirstFreeNumbers is read, because it may clear those numbers.
    const QSet<QString>& retired = RetiredNameSet();
    const auto taken = [&](const QString& name) { return !FieldsNamed(name).empty() || retired.contains(name); };
    if (!taken(base))
        return base;
    // The numbers are tried from the lowest that may be free, so that many fields of one name do not
    // each try all the numbers before theirs.
    const auto numbered = [&base](int number) {
        return QString(base).append(u" (").append(QString::number(number)).append(u')');
    };
    int number = FFirstFreeNumbers.value(base, 2);
    QString name = numbered(number);
    while (taken(name))
        name = numbered(++number);
    // With "A", "A (2)" and "A (3)" taken, this keeps 4 and returns "A (4)". The number itself is
    // kept, not the next one, as the name stays free until the caller uses it.
    FFirstFreeNumbers.insert(base, number);
    return name;
}

IZRDataField* TZRDataSet::AddField(const QString& type, const QString& name, std::vector<TPropertyValue> properties)
{
    // Only a clash within the same type leads to a new name; fields of different types may share
    // one. The new name is then unique across all types.
    const QString freeName = FindField(type, name) ? MakeUniqueFieldName(name) : name;
    TZRDataField& field =
        *FFields.emplace_back(std::make_unique<TZRDataField>(*this, type, freeName, std::move(properties)));
    // A stale index needs nothing, since its rebuilding will take in this field too.
    if (!FIndexStale)
        FIndex.Add(field);
    field.FDetached = FClosed;
    SetModified(true);
    if (FObserver)
        FObserver->FieldAdded(field);
    return &field;
}

void TZRDataSet::RemoveField(IZRDataField* field)
{
    // Looked for from the newest, which is the one taken back when a load stops; so many fields go one by one
    // without a walk over all the others for each.
    const auto newest =
        std::ranges::find_if(FFields | std::views::reverse, [field](const auto& each) { return each.get() == field; });
    if (newest == FFields.rend())
        return;
    // The base of a reverse iterator points one past its element, hence the step back.
    const auto entry = std::prev(newest.base());
    const IH<TZRDataField> removed(entry->get());
    // Must be in this list before the local reference ends: if that was the last one, the release
    // looks for the field here and destroys it.
    FRemovedFields.push_back(std::move(*entry));
    FFields.erase(entry);
    IndexChanged();
    SetModified(true);
    // Runs foreign code, so it comes last, when look-ups no longer find the field.
    Detach(*removed);
}

void TZRDataSet::RetireFieldName(const QString& name)
{
    // Writes the whole list anew, so "A" followed by "B" is stored as two lines. The parsed set is
    // not touched; RetiredNameSet notices the changed bytes.
    const QByteArray text = (RetiredNames() << name).join('\n').toUtf8();
    const auto* bytes = reinterpret_cast<const std::byte*>(text.constData());
    FProperties.CreateProperty(RetiredNamesProperty, 0)->SetData({bytes, bytes + text.size()});
}

void TZRDataSet::SendEvent(int event, void* a, void* b)
{
    const IH<TZRDataSet> alive(this);
    FCompanions.SendEvent(event, a, b);
    // Goes over a held copy of the list, because a handler may add or remove fields. One added
    // meanwhile does not get this event.
    for (TZRDataField* field : HoldFields())
        field->SendEvent(event, a, b);
}

void TZRDataSet::Close()
{
    if (std::exchange(FClosed, true))
        return;
    const IH<TZRDataSet> alive(this);
    // The observer is still set here, so it hears of each field before it hears that the set is
    // closed.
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
    const std::span<TZRDataField* const> named = FieldsNamed(field.FName);
    // Lists run from the oldest, so only the front field has the plain name to itself. A removed
    // field is in no list, and its name counts as shared only if another field bears it.
    return !named.empty() && named.front() != &field;
}

void TZRDataSet::TFieldIndex::Add(TZRDataField& field)
{
    auto type = ByType.find(field.FTypeName);
    if (type == ByType.end()) {
        Types.append(field.FTypeName);
        type = ByType.insert(field.FTypeName, {});
    }
    type->push_back(&field);
    ByName[field.FName].append(&field);
}

const TZRDataSet::TFieldIndex& TZRDataSet::Index() const
{
    // Walking the fields by age restores the oldest-first order of every list.
    if (std::exchange(FIndexStale, false)) {
        FIndex = {};
        for (const auto& field : FFields)
            FIndex.Add(*field);
    }
    return FIndex;
}

void TZRDataSet::IndexChanged()
{
    FIndexStale = true;
    // A name may have become free: with 4 kept for "A", a removed "A (2)" would never be tried
    // again.
    FFirstFreeNumbers.clear();
}

std::span<TZRDataField* const> TZRDataSet::FieldsNamed(const QString& name) const
{
    // The result points into the index and holds only until that changes, so use it before adding
    // or renaming a field.
    const TFieldIndex& index = Index();
    const auto named = index.ByName.constFind(name);
    return named == index.ByName.cend() ? std::span<TZRDataField* const>() : std::span(named->data(), named->size());
}

const std::vector<TZRDataField*>& TZRDataSet::FieldsOfType(const QString& type) const
{
    static const std::vector<TZRDataField*> none;
    const TFieldIndex& index = Index();
    const auto typed = index.ByType.constFind(type);
    return typed == index.ByType.cend() ? none : *typed;
}

const QSet<QString>& TZRDataSet::RetiredNameSet() const
{
    const IH<IZRDataProperty> property = FProperties.GetProperty(RetiredNamesProperty);
    // Comparing the raw bytes avoids parsing the names on each call. A missing property counts as
    // empty, which matches the initial state.
    const QByteArrayView bytes =
        property ? QByteArrayView(property->GetData(), static_cast<qsizetype>(property->GetSize())) : QByteArrayView();
    if (bytes != FRetiredBytes) {
        // Anyone may rewrite the property, and a name that leaves it may be given out again.
        FRetiredBytes = bytes.toByteArray();
        const QStringList names = RetiredNames();
        FRetired = QSet<QString>(names.begin(), names.end());
        FFirstFreeNumbers.clear();
    }
    return FRetired;
}

void TZRDataSet::Detach(TZRDataField& field)
{
    // Marked first, so that no object can be added while the lists are being emptied, and a nested
    // call returns at once.
    if (std::exchange(field.FDetached, true))
        return;
    field.FObjects.DetachAll();
    field.FCompanions.DetachAll();
    if (FObserver)
        FObserver->FieldDetached(field);
}

void TZRDataSet::FieldChanged(TZRDataField& field)
{
    // Changes to a detached field neither mark the set modified nor reach the observer.
    if (field.FDetached)
        return;
    SetModified(true);
    if (FObserver)
        FObserver->FieldChanged(field);
}

void TZRDataSet::DropRemovedField(TZRDataField& field)
{
    // The field removed last is the likeliest to go first.
    const auto newest = std::ranges::find_if(FRemovedFields | std::views::reverse,
                                             [&field](const auto& each) { return each.get() == &field; });
    if (newest != FRemovedFields.rend())
        FRemovedFields.erase(std::prev(newest.base()));
}

} // namespace zr
