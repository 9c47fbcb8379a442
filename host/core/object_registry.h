#pragma once

#include "api/registries.h"
#include "host/core/registration_log.h"

#include <map>

namespace zr::host {

class TObjectRegistry final : public IZRObjectRegistry {
public:
    explicit TObjectRegistry(TRegistrationLog& log) : FLog(log) {}

    void Register(const QString& name, IZRClass* object) override;
    void Unregister(IZRClass* object) override;
    IZRClass* Find(const QString& name) const override;
    void BroadcastPopup(PopupEventRecord record) override;
    void TrimMenu(QMenu* menu, int keep) override;

    /// The service `Interface::ServiceName`, or null.
    template <class Interface>
    Interface* FindService() const
    {
        return dynamic_cast<Interface*>(Find(Interface::ServiceName));
    }

    /// Visits the objects in the order of their registration, except those that go or come meanwhile.
    void ForEach(const std::function<void(IZRClass&)>& visit);
    void Broadcast(int event, void* a = nullptr);

private:
    struct TEntry {
        QString Name;
        IZRClass* Object;
    };

    TRegistrationLog& FLog;
    /// By serial number, which tells an object from a later one at the same address.
    std::map<quint64, TEntry> FEntries;
    quint64 FNextSerial = 0;
};

} // namespace zr::host
