/*
 * Stores the records of processing steps for each data set and replays them through registered
 * gates. Writers reach an entry through EntryForWriting, which leads a derived data set to the
 * entry of its source, so one protocol can hold the steps of both. PlayProtocol hands each record
 * to PlayRecord, which calls the gate. While FReplay is set, gates can report results with
 * AddReplayedResult and find their sources with FindRecordedField. Data sets are held as plain
 * pointers and entries by name, so Forget must be called when a set closes and Rename when its
 * name changes.
 */
#include "protocol/core/protocol_manager.h"

#include "api/events.h"
#include "framework/core/parameters.h"
#include "platform/system/delimited_text.h"
#include "platform/system/numbers.h"
#include "platform/system/trace.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <ranges>

namespace zr::protocol {

namespace {

// The first `~` ends the gate part, so the parameters may contain further ones but a gate name may
// not.
constexpr QChar ParameterMark = u'~';
constexpr QChar IndexMark = u':';

using TTypedNames = std::vector<std::pair<QString, QString>>;

/// The name that the host gives a new field of `type` called `base` beside `fields`: a name that another field
/// of that type has gets the first free number.
QString UniqueName(const QString& type, const QString& base, const TTypedNames& fields)
{
    const auto taken = [&fields, &type](const QString& name, bool ofAnyType) {
        return std::ranges::any_of(
            fields, [&](const auto& field) { return field.second == name && (ofAnyType || field.first == type); });
    };
    if (!taken(base, false))
        return base;
    QString name;
    // A numbered name must be free among fields of all types, unlike the base. With a "Plane" of
    // the same type and a "Plane (2)" of another, the answer is "Plane (3)".
    for (int number = 2; taken(name = base + QString(" (%1)").arg(number), true); ++number) {
    }
    return name;
}

/// Whether a record's `name` is the result's `recorded` name, which the host extends by its type where fields of
/// other types have that name too.
bool Calls(const QString& name, const QString& recorded, const QString& type)
{
    return name == recorded || name == recorded + " [" + type + "]";
}

} // namespace

void TProtManager::RegisterGate(const QString& name, TProtocolGate gate)
{
    FGates[name] = std::move(gate);
}

void TProtManager::AddRecord(IZRDataSet* dataSet, const QString& gateName, const QString& paramText)
{
    TProtocolDSEntry* entry = EntryForWriting(dataSet);
    if (!entry || gateName.isEmpty())
        return;

    QString record = gateName;
    // Only a derived data set gets an index, its position in DataSets: the second one writes
    // "gate:1~...". The source itself is not in that list and writes "gate~...".
    if (const auto derived = std::ranges::find(entry->DataSets, dataSet); derived != entry->DataSets.end())
        record += IndexMark + QString::number(derived - entry->DataSets.begin());
    record += ParameterMark + paramText;
    Trace(QString("Add SC: " + record));
    entry->Lines.append(record);

    // A step adds its result just before its record; a record without a result names its source.
    const std::vector<IZRDataField*> fields = dataSet->ListFieldsByAge();
    const QString source =
        TParameterList(SplitDelimited(paramText, GetParamDelimiter())).Value(TParameterList::DataFieldKey);
    // If the youngest field is the record's own source, the step made nothing. The name is kept so
    // that IsMadeByStep can notice a later renaming.
    if (!fields.empty() && fields.back()->GetDisplayName() != source)
        entry->Made[fields.back()] = {dataSet, fields.back()->GetName()};
}

void TProtManager::AddRecordParams(IZRDataSet* dataSet, const QString& gateName, const QStringList& params)
{
    AddRecord(dataSet, gateName, JoinDelimited(params, GetParamDelimiter()));
}

std::optional<QStringList> TProtManager::GetProtocol(IZRDataSet* dataSet) const
{
    const auto entry = FProtocols.find(ProtocolNameOf(dataSet));
    // No value means that there is no entry, while a cleared protocol gives an empty list.
    return entry == FProtocols.end() ? std::nullopt : std::optional(entry->second.Lines);
}

void TProtManager::SetProtocol(IZRDataSet* dataSet, const QStringList& records)
{
    if (TProtocolDSEntry* entry = EntryForWriting(dataSet))
        entry->Lines = records;
}

void TProtManager::ClearProtocol(IZRDataSet* dataSet)
{
    if (TProtocolDSEntry* entry = FindEntry(ProtocolNameOf(dataSet)))
        entry->Lines.clear();
}

QChar TProtManager::GetParamDelimiter() const
{
    return TParameterList::Delimiter;
}

void TProtManager::AssociateDataSet(IZRDataSet* source, IZRDataSet* derived)
{
    // Without an entry under the source's own name nothing is linked, so the source needs a
    // protocol first. The order of these calls fixes the indexes that records use.
    if (TProtocolDSEntry* entry = source && derived ? FindEntry(source->GetName()) : nullptr) {
        entry->DataSets.push_back(derived);
        FAssociations[derived] = source->GetName();
    }
}

void TProtManager::AddListener(IZRDataSet* dataSet, IZRClass* listener)
{
    if (TProtocolDSEntry* entry = listener ? FindEntry(ProtocolNameOf(dataSet)) : nullptr)
        entry->Listeners.push_back(listener);
}

void TProtManager::AddReplayedResult(IZRDataField* result, const QStringList& names)
{
    if (!FReplay || !result || names.isEmpty())
        return;
    // The result may already be in its data set. If this call takes the first snapshot, it must
    // not count as a field that was there before.
    TReplayedSet& set = ReplayedSet(*result->GetDataSet(), result);
    // Each naming numbers its own names: the result was named beside what the earlier steps had made then.
    TReplayedSet::TResult made{result, result->GetTypeName(), {}};
    for (qsizetype naming = 0; naming < names.size(); ++naming) {
        TTypedNames fields = set.Before;
        // An earlier result with fewer namings stands in with its last name. Two results of one
        // type, both given {"Plane", "Fit"} in an empty data set, become {"Plane", "Fit"} and
        // {"Plane (2)", "Fit (2)"}.
        for (const TReplayedSet::TResult& earlier : set.Results)
            fields.emplace_back(earlier.Type, earlier.Names.value(naming, earlier.Names.last()));
        made.Names.append(UniqueName(made.Type, names[naming], fields));
    }
    set.Results.push_back(std::move(made));
}

// Looks in three stages: among the results of this replay by their names under each naming, then
// among the fields of the data set, and last by counting results of the same base name.
IZRDataField* TProtManager::FindRecordedField(IZRDataSet* target, const QString& name)
{
    if (!target || name.isEmpty())
        return nullptr;
    std::vector<const TReplayedSet::TResult*> results;
    if (FReplay && FReplay->Sets.contains(target)) {
        for (const TReplayedSet::TResult& result : FReplay->Sets.at(target).Results) {
            if (!result.Field->IsDetached())
                results.push_back(&result);
        }
    }

    // Under each naming, the result that had the name when its record was made.
    std::map<qsizetype, IZRDataField*> found;
    for (const TReplayedSet::TResult* result : results) {
        for (qsizetype naming = 0; naming < result->Names.size(); ++naming) {
            // The first entry stays, so the oldest matching result wins under each naming.
            if (Calls(name, result->Names[naming], result->Type))
                found.try_emplace(naming, result->Field);
        }
    }
    // Of the namings that the earlier sources agree with, today's first.
    for (const auto& [naming, field] : found) {
        // `found` has entries only during a replay, so FReplay needs no test here. A name found
        // under namings 0 and 2 sets Namings to both; a later one found only under 2 narrows it to
        // 2, and from then on a match under 0 alone is passed over.
        if (FReplay->Namings.empty() || FReplay->Namings.contains(naming)) {
            std::erase_if(FReplay->Namings, [&found](qsizetype kept) { return !found.contains(kept); });
            if (FReplay->Namings.empty())
                std::ranges::copy(found | std::views::keys, std::inserter(FReplay->Namings, FReplay->Namings.end()));
            return field;
        }
    }
    if (IZRDataField* field = target->FindFieldByName(name))
        return field;

    // Records of a session that turned the Y axis between two steps mix the namings: the number that made a name
    // unique counts the results that were given the same name.
    static const QRegularExpression numbered(R"(^(.+) \((\d+)\)$)");
    const QRegularExpressionMatch match = numbered.match(name);
    const QString base = match.hasMatch() ? match.captured(1) : name;
    // Say result A has the names {"X", "Y"} and B has {"Y", "X"}. No naming knows "X (2)", so the
    // base is "X" and the count 2: A brings it to 1 and B to 0, and B is returned.
    int wanted = match.hasMatch() ? match.captured(2).toInt() : 1;
    for (const TReplayedSet::TResult* result : results) {
        const bool called = std::ranges::any_of(
            result->Names, [&](const QString& recorded) { return Calls(base, recorded, result->Type); });
        if (called && --wanted == 0)
            return result->Field;
    }
    return nullptr;
}

void TProtManager::StopReplay(const QString& function, const QString& missingName)
{
    // This only leaves a note. PlayProtocol reads it once the gate has returned, and then ignores
    // what the gate answered.
    if (FReplay)
        FReplay->Missing = {function, missingName};
}

void TProtManager::PlayProtocol(IZRDataSet* dataSet, const std::function<bool(const QString& record)>& goOnAfter,
                                const std::function<void(const TReplayStop&)>& stopped)
{
    // A gate may itself play a protocol. The inner replay gets a state of its own, and the guard
    // puts the outer one back on every way out, exceptions included.
    std::optional<TReplay> outer = std::exchange(FReplay, TReplay{});
    const auto restore = qScopeGuard([&] { FReplay = std::move(outer); });
    qsizetype replayed = 0;
    // A gate may change the protocol, so it is looked up anew for each record.
    for (qsizetype i = 0;; ++i) {
        const QStringList records = GetProtocol(dataSet).value_or(QStringList());
        // The size is read anew too, so records added during the replay are played as well, and a
        // shortened protocol ends it early.
        if (i >= records.size())
            return;
        const bool done = PlayRecord(dataSet, records[i]);
        if (FReplay->Missing) {
            if (stopped)
                stopped({i, records.size(), replayed, FReplay->Missing->first, FReplay->Missing->second});
            return;
        }
        if (done)
            ++replayed;
        else if (!goOnAfter(records[i]))
            return;
    }
}

bool TProtManager::PlayRecord(IZRDataSet* dataSet, const QString& record)
{
    const qsizetype mark = record.indexOf(ParameterMark);
    // This refuses a record without the mark (-1) as well as one with an empty gate name (0).
    if (mark < 1)
        return false;

    QString gateName = record.left(mark);
    IZRDataSet* target = dataSet;
    if (const qsizetype indexMark = gateName.indexOf(IndexMark); indexMark > 0) {
        // In "fit:1~a" the index text is "1" and the gate "fit". Text that is no number becomes
        // -1, for which DataSetByIndex gives null, and the record is refused below.
        target = DataSetByIndex(*dataSet, ParseInt(gateName.mid(indexMark + 1)).value_or(-1));
        gateName.truncate(indexMark);
    }
    const auto gate = FGates.find(gateName);
    if (!target || gate == FGates.end() || !gate->second)
        return false;

    const QString paramText = record.mid(mark + 1);
    if (FReplay)
        ReplayedSet(*target);
    try {
        return gate->second(target, paramText, SplitDelimited(paramText, GetParamDelimiter()));
    } catch (const std::exception&) {
        // A gate that throws a standard exception counts as a record that cannot be performed, so
        // `goOnAfter` decides whether the replay continues.
        return false;
    }
}

void TProtManager::NotifyListeners(IZRDataSet* dataSet)
{
    const TProtocolDSEntry* entry = FindEntry(ProtocolNameOf(dataSet));
    // The loop runs over a copy of the list, so a listener may add another one while it handles
    // the event.
    for (IZRClass* listener : entry ? entry->Listeners : std::vector<IZRClass*>())
        listener->HandleEvent(ZRE_PROTOCOL_QUERY, nullptr, nullptr);
}

void TProtManager::Forget(const IZRDataSet* dataSet)
{
    for (auto& [name, entry] : FProtocols) {
        // Erasing would shift the indexes in the records. With {A, B, C}, closing A leaves {null,
        // B, C}, and B is still 1.
        std::ranges::replace(entry.DataSets, dataSet, nullptr);
        entry.Owners.erase(dataSet);
        std::erase_if(entry.Made, [dataSet](const auto& made) { return made.second.first == dataSet; });
    }
    // Entries can be judged only after the owner has been taken out above, and associations only
    // after the entries without owners are gone.
    std::erase_if(FProtocols, [](const auto& named) { return named.second.Owners.empty(); });
    std::erase_if(FAssociations, [&](const auto& association) {
        return association.first == dataSet || !FProtocols.contains(association.second);
    });
}

void TProtManager::Rename(const IZRDataSet* dataSet, const QString& previousName)
{
    // The data set must already bear its new name here. With an unchanged name, the erasing below
    // would lose the entry.
    const QString name = dataSet->GetName();
    auto entry = FProtocols.find(previousName);
    if (name == previousName || entry == FProtocols.end())
        return;
    FProtocols[name] = std::move(entry->second);
    FProtocols.erase(previousName);
    // Derived data sets find the protocol by the name of their source, so they must follow the
    // change.
    for (auto& [derived, sourceName] : FAssociations) {
        if (sourceName == previousName)
            sourceName = name;
    }
}

bool TProtManager::IsMadeByStep(const IZRDataField* field) const
{
    const TProtocolDSEntry* entry = field ? FindEntry(ProtocolNameOf(field->GetDataSet())) : nullptr;
    if (!entry)
        return false;
    const auto made = entry->Made.find(field);
    // The address alone is not enough: a result recorded as "Plane" and renamed since no longer
    // matches.
    return made != entry->Made.end()
           && made->second == std::pair<const IZRDataSet*, QString>(field->GetDataSet(), field->GetName());
}

// Needs a running replay, which the callers check. The snapshot is taken at the first call for a
// data set; later calls return the same one and ignore `excluded`.
TProtManager::TReplayedSet& TProtManager::ReplayedSet(const IZRDataSet& dataSet, const IZRDataField* excluded)
{
    const auto [set, added] = FReplay->Sets.try_emplace(&dataSet);
    if (added) {
        for (const IZRDataField* field : dataSet.ListFieldsByAge()) {
            if (field != excluded)
                set->second.Before.emplace_back(field->GetTypeName(), field->GetName());
        }
    }
    return set->second;
}

QString TProtManager::ProtocolNameOf(const IZRDataSet* dataSet) const
{
    // The association goes first, so a derived data set uses its source's protocol even though it
    // has a name of its own.
    const auto association = FAssociations.find(dataSet);
    if (association != FAssociations.end())
        return association->second;
    return dataSet ? dataSet->GetName() : QString();
}

TProtManager::TProtocolDSEntry* TProtManager::FindEntry(const QString& name)
{
    const auto entry = FProtocols.find(name);
    return entry == FProtocols.end() ? nullptr : &entry->second;
}

TProtManager::TProtocolDSEntry* TProtManager::EntryForWriting(const IZRDataSet* dataSet)
{
    const QString name = ProtocolNameOf(dataSet);
    if (name.isEmpty())
        return nullptr;
    TProtocolDSEntry& entry = FProtocols[name];
    // A derived data set does not become an owner, so it cannot keep the entry alive once the last
    // owner is closed.
    if (!FAssociations.contains(dataSet))
        entry.Owners.insert(dataSet);
    return &entry;
}

const TProtManager::TProtocolDSEntry* TProtManager::FindEntry(const QString& name) const
{
    const auto entry = FProtocols.find(name);
    return entry == FProtocols.end() ? nullptr : &entry->second;
}

IZRDataSet* TProtManager::DataSetByIndex(const IZRDataSet& dataSet, int index)
{
    const TProtocolDSEntry* entry = FindEntry(dataSet.GetName());
    // Null stands for an index out of range and also for a derived data set that has been closed.
    return entry && index >= 0 && index < std::ssize(entry->DataSets) ? entry->DataSets[index] : nullptr;
}

} // namespace zr::protocol
