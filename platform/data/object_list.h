#pragma once

#include "api/object.h"

#include <vector>

namespace zr {

/// Owns named objects and delivers events to them. Its owner must stay alive during each call.
class TObjectList {
public:
    IZRClass* Add(const QString& name, std::unique_ptr<IZRClass> object);
    /// Destroys the object, which is no longer listed when its destructor runs.
    void Remove(IZRClass* object);
    IZRClass* Find(const QString& name) const;
    bool Contains(const IZRClass* object) const;

    /// To the objects listed at the call, except those that a receiver removes meanwhile.
    void SendEvent(int event, void* a = nullptr, void* b = nullptr);
    /// Sends `ZRE_DETACH` to each object and destroys it, the newest first.
    void DetachAll();

private:
    struct TEntry {
        /// Tells an object from a later one at the same address.
        quint64 Serial;
        QString Name;
        std::unique_ptr<IZRClass> Object;
    };

    IZRClass* FindSerial(quint64 serial) const;

    std::vector<TEntry> FEntries;
    quint64 FNextSerial = 0;
};

} // namespace zr
