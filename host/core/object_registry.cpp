/*
 * Keeps named objects under ever-growing serial numbers and sends them events in the order of
 * registration. The serials let ForEach carry on while handlers register or unregister objects,
 * and let the log undo exactly one entry.
 */
#include "host/core/object_registry.h"

#include "host/core/guard.h"

#include <QMenu>

namespace zr::host {

void TObjectRegistry::Register(const QString& name, IZRClass* object)
{
    if (!object)
        return;
    const quint64 serial = FNextSerial++;
    FEntries.emplace(serial, TEntry{name, object});
    // Undoing by serial does nothing if the object has been unregistered in the meantime.
    FLog.Record([this, serial] { FEntries.erase(serial); });
}

void TObjectRegistry::Unregister(IZRClass* object)
{
    // Removes the object under all the names it was registered with.
    std::erase_if(FEntries, [object](const auto& entry) { return entry.second.Object == object; });
}

IZRClass* TObjectRegistry::Find(const QString& name) const
{
    // The map is ordered by serial, so the oldest entry wins where a name occurs twice.
    for (const auto& [serial, entry] : FEntries) {
        if (entry.Name == name)
            return entry.Object;
    }
    return nullptr;
}

void TObjectRegistry::BroadcastPopup(PopupEventRecord record)
{
    // All objects get the address of the same copy, so what one handler changes in it the next one
    // sees.
    Broadcast(ZRE_POPUP, &record);
}

void TObjectRegistry::TrimMenu(QMenu* menu, int keep)
{
    if (!menu)
        return;
    // What is removed may be the item whose handler is running, so its memory goes later.
    for (QAction* item : menu->actions().mid(std::max(keep, 0))) {
        menu->removeAction(item);
        // Only submenus and items that belong to this menu are deleted; those with another parent
        // are just taken out.
        if (QMenu* submenu = item->menu(); submenu && submenu->parent() == menu)
            submenu->deleteLater();
        if (item->parent() == menu)
            item->deleteLater();
    }
}

void TObjectRegistry::ForEach(const std::function<void(IZRClass&)>& visit)
{
    // Objects registered during the walk get serials from here on and are not visited.
    const quint64 end = FNextSerial;
    for (auto entry = FEntries.begin(); entry != FEntries.end() && entry->first < end;) {
        const quint64 serial = entry->first;
        IZRClass& object = *entry->second.Object;
        Guarded([&] { visit(object); });
        // Searches by number because the handler may have erased any entry. With serials 3, 5 and
        // 8, if 5 unregisters itself during its visit, the walk still goes on to 8.
        entry = FEntries.upper_bound(serial);
    }
}

void TObjectRegistry::Broadcast(int event, void* a)
{
    ForEach([event, a](IZRClass& object) { object.HandleEvent(event, a, nullptr); });
}

} // namespace zr::host
