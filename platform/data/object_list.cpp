/*
 * Keeps objects in order of arrival, each with a serial that is not used again. Handlers may add
 * or remove objects during delivery, so `SendEvent` and `DetachAll` remember serials, not
 * positions or pointers, and look each one up again. Names may repeat; `Find` then gives the
 * oldest.
 */
#include "platform/data/object_list.h"

#include "api/events.h"

#include <algorithm>

namespace zr {

IZRClass* TObjectList::Add(const QString& name, std::unique_ptr<IZRClass> object)
{
    if (!object)
        return nullptr;
    FEntries.push_back({FNextSerial++, name, std::move(object)});
    return FEntries.back().Object.get();
}

void TObjectList::Remove(IZRClass* object)
{
    const auto entry = std::ranges::find(FEntries, object, [](const TEntry& each) { return each.Object.get(); });
    if (entry == FEntries.end())
        return;
    // Held until the function ends, so the destructor runs after `erase` and may call the list
    // again.
    const std::unique_ptr<IZRClass> removed = std::move(entry->Object);
    FEntries.erase(entry);
}

IZRClass* TObjectList::Find(const QString& name) const
{
    const auto entry = std::ranges::find(FEntries, name, &TEntry::Name);
    return entry == FEntries.end() ? nullptr : entry->Object.get();
}

bool TObjectList::Contains(const IZRClass* object) const
{
    return std::ranges::any_of(FEntries, [object](const TEntry& each) { return each.Object.get() == object; });
}

IZRClass* TObjectList::FindSerial(quint64 serial) const
{
    const auto entry = std::ranges::find(FEntries, serial, &TEntry::Serial);
    return entry == FEntries.end() ? nullptr : entry->Object.get();
}

void TObjectList::SendEvent(int event, void* a, void* b)
{
    std::vector<quint64> receivers(FEntries.size());
    std::ranges::transform(FEntries, receivers.begin(), &TEntry::Serial);
    for (const quint64 serial : receivers) {
        if (IZRClass* object = FindSerial(serial))
            object->HandleEvent(event, a, b);
    }
}

void TObjectList::DetachAll()
{
    while (!FEntries.empty()) {
        const quint64 serial = FEntries.back().Serial;
        FEntries.back().Object->HandleEvent(ZRE_DETACH, nullptr, nullptr);
        // The handler may already have removed the object; the lookup is then null, which matches
        // no entry because `Add` refuses null.
        Remove(FindSerial(serial));
    }
}

} // namespace zr
