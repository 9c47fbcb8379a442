/*
 * Keeps data sets in two tiers: FLive knows a set from Create until it is closed, while FOpen
 * holds only those that AddToGroup has listed. The sets and their fields report back through the
 * private observer methods, which give new fields companions and turn changes of listed sets into
 * signals. Closing runs through the set's own Close, which comes back as DataSetClosed and takes
 * the set out of both lists. Companions are made inside Guarded, so one that fails does not stop
 * the others.
 */
#include "host/core/data_set_manager.h"

#include "host/core/factory_registry.h"
#include "host/core/guard.h"

#include <algorithm>

namespace zr::host {

TDataSetManager::~TDataSetManager()
{
    // The sets report back to this object, so they are closed while its lists still exist.
    CloseAll();
}

IH<TZRDataSet> TDataSetManager::Create()
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create(this);
    // The set gets its number before its companions are made, so a companion can already look it
    // up. FNextId only grows, so a number does not return after its set is closed.
    FLive.emplace(FNextId++, dataSet);
    MakeCompanions(DataSetClassName, dataSet->Companions(), {ZRE_SET_DATASET}, static_cast<IZRDataSet*>(dataSet));
    return dataSet;
}

void TDataSetManager::Add(IZRDataSet* dataSet)
{
    AddToGroup(dataSet, {});
}

void TDataSetManager::AddToGroup(IZRDataSet* dataSet, const QString& group)
{
    // A set that was not made here, or is closed, has no entry and is ignored. One that is listed
    // already stays in its first group.
    const auto live = FLive.find(IdOf(dataSet));
    if (live == FLive.end() || IsOpen(dataSet))
        return;
    if (dataSet->GetName().isEmpty())
        dataSet->SetName(MakeUniqueName("Untitled", {}));
    // Listed before the announcement, because DataSetChanged ignores sets that are not in FOpen.
    // That call also replaces a title that another open set has.
    FOpen.push_back({live->second, group, live->second->GetTitle()});
    DataSetChanged(*live->second);
}

void TDataSetManager::ForEach(const std::function<void(IZRDataSet*)>& visit) const
{
    // The copy lets the visitor open or close sets during the walk; a set that an earlier visit
    // closed is skipped.
    for (const TOpenSet& open : std::vector(FOpen)) {
        if (!open.DataSet->IsClosed())
            visit(open.DataSet);
    }
}

void TDataSetManager::DeleteField(IZRDataField* field)
{
    if (!field || field->IsDetached())
        return;
    auto* dataSet = static_cast<TZRDataSet*>(field->GetDataSet());
    // The name is read before the removal, while the field still belongs to the set.
    dataSet->RetireFieldName(field->GetName());
    dataSet->RemoveField(field);
}

IZRDataField* TDataSetManager::FindField(const QString& displayName) const
{
    // Only open sets are searched, and the first match in their order wins where a display name
    // occurs twice.
    for (const TOpenSet& open : FOpen) {
        for (IZRDataField* field : open.DataSet->ListFields()) {
            if (field->GetDisplayName(TNameScope::Program) == displayName)
                return field;
        }
    }
    return nullptr;
}

QString TDataSetManager::MakeUniqueName(const QString& base, const QString& extension) const
{
    const QString suffix = extension.isEmpty() ? QString() : '.' + extension;
    // With "Untitled1" taken, the base "Untitled" without an extension gives "Untitled2". Nothing
    // reserves the name, so asking again before it is used gives the same one.
    for (int number = 1;; ++number) {
        const QString name = base + QString::number(number) + suffix;
        if (!IsTitleTaken(name, nullptr))
            return name;
    }
}

int TDataSetManager::IdOf(IZRDataSet* dataSet)
{
    // Numbers start at 1, which leaves 0 to mean a set that is not live. DataSetOf turns 0 back
    // into null.
    const auto live = std::ranges::find_if(FLive, [dataSet](const auto& each) { return each.second == dataSet; });
    return live == FLive.end() ? 0 : live->first;
}

IZRDataSet* TDataSetManager::DataSetOf(int id) const
{
    const auto live = FLive.find(id);
    return live == FLive.end() ? nullptr : live->second;
}

bool TDataSetManager::IsOpen(const IZRDataSet* dataSet) const
{
    return std::ranges::any_of(FOpen, [dataSet](const TOpenSet& open) { return open.DataSet.Get() == dataSet; });
}

void TDataSetManager::Close(IZRDataSet* dataSet)
{
    if (const auto live = FLive.find(IdOf(dataSet)); live != FLive.end()) {
        // Keeps the set alive while its entry in FOpen goes, as the code below still needs it.
        const IH<TZRDataSet> closing = live->second;
        Guarded([&] { closing->Close(); });
        // A companion that throws interrupts the closing; the data set leaves the lists all the same.
        if (IdOf(closing) != 0)
            DataSetClosed(*closing);
    }
}

void TDataSetManager::CloseAll()
{
    // The last one made goes first. The end is looked up anew in each round, because closing one
    // set may close or make others.
    while (!FLive.empty())
        Close(FLive.rbegin()->second);
}

void TDataSetManager::FieldAdded(TZRDataField& field)
{
    // Holds the field while the companions' handlers run, as one of them might let go of it.
    const IH<IZRDataField> added(&field);
    MakeCompanions(DataFieldClassName, field.Companions(),
                   {ZRE_COMPANION_ATTACHED, ZRE_COMPANION_CHECK, ZRE_LOAD_STATE}, added.Get());
    if (IsOpen(field.GetDataSet()))
        emit ListChanged();
}

void TDataSetManager::FieldDetached(TZRDataField& field)
{
    emit FieldGone(&field);
}

void TDataSetManager::FieldChanged(TZRDataField& field)
{
    if (IsOpen(field.GetDataSet()))
        emit FieldEdited(&field);
}

void TDataSetManager::DataSetChanged(TZRDataSet& dataSet)
{
    if (!IsOpen(&dataSet))
        return;
    QString title = dataSet.GetTitle();
    // Where another open set is titled "scan", this tries "scan (2)", then "scan (3)", each time
    // from the set's own title so that the suffixes do not pile up.
    for (int number = 2; IsTitleTaken(title, &dataSet); ++number)
        title = dataSet.GetTitle() + QString(" (%1)").arg(number);
    if (title != dataSet.GetTitle()) {
        dataSet.SetTitle(title);
        return; // that announced it
    }
    const auto open = std::ranges::find(FOpen, &dataSet, [](const TOpenSet& set) { return set.DataSet.Get(); });
    // The new title is stored before the signal, so a handler that causes another change does not
    // get the same renaming announced twice.
    if (const QString previous = std::exchange(open->Title, title); previous != title)
        emit TitleChanged(&dataSet, previous);
    emit ListChanged();
}

void TDataSetManager::DataSetClosed(TZRDataSet& dataSet)
{
    // Both lists drop the set before a signal goes out, so handlers already find it gone. A set
    // that was not listed emits DataSetGone alone.
    FLive.erase(IdOf(&dataSet));
    const bool wasOpen = std::erase_if(FOpen, [&](const TOpenSet& open) { return open.DataSet == &dataSet; }) > 0;
    emit DataSetGone(&dataSet);
    if (wasOpen)
        emit ListChanged();
}

/// The first of `events` carries `owner`. A companion that removes itself hears no more of them.
void TDataSetManager::MakeCompanions(const char* ownerClass, TObjectList& companions, std::initializer_list<int> events,
                                     void* owner) const
{
    for (IZRFactoryClass* factory : FFactories.CompanionsOf(ownerClass)) {
        Guarded([&] {
            std::unique_ptr<IZRClass> made = factory->Create();
            // Read ahead of the call below, because C++ leaves open which argument is set up
            // first, and the object might have been moved away by then.
            const QString name = made ? made->GetName() : QString();
            IZRClass* companion = companions.Add(name, std::move(made));
            void* argument = owner;
            for (const int event : events) {
                if (companions.Contains(companion))
                    companion->HandleEvent(event, std::exchange(argument, nullptr), nullptr);
            }
        });
    }
}

bool TDataSetManager::IsTitleTaken(const QString& title, const IZRDataSet* except) const
{
    // Names count as well as titles, so a new title cannot equal another open set's name. Null for
    // the exception checks all open sets.
    return std::ranges::any_of(FOpen, [&](const TOpenSet& open) {
        return open.DataSet.Get() != except && (open.DataSet->GetTitle() == title || open.DataSet->GetName() == title);
    });
}

IZRDataField* FirstField(const IZRDataSet& dataSet)
{
    const std::vector<IZRDataField*> fields = dataSet.ListFields();
    const auto shown = std::ranges::find_if(
        fields, [](const IZRDataField* field) { return field->GetKind() != TFieldKind::ServiceLayer; });
    return shown == fields.end() ? dataSet.FieldAt(0, 0) : *shown;
}

} // namespace zr::host
