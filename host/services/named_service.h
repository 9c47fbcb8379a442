#pragma once

#include "api/object.h"

namespace zr::host {

/// A named object of the host that belongs to no data and listens to no event.
class TNamedService : public IZRClass {
public:
    explicit TNamedService(QString name) : FName(std::move(name)) {}

    IZRDataSet* GetDataSet() const override { return nullptr; }
    IZRDataField* GetDataField() const override { return nullptr; }
    void HandleEvent(int /*event*/, void* /*a*/, void* /*b*/) override {}
    QString GetName() const override { return FName; }
    IZRFactoryClass* GetOwner() const override { return nullptr; }

private:
    QString FName;
};

} // namespace zr::host
