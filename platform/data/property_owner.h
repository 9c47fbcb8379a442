/*
 * Declares the owner of named properties, which holds a counted reference to each in one list.
 */
#pragma once

#include "api/data.h"

namespace zr {

class TPropertyOwner final : public IZRPropertyOwner {
public:
    IH<IZRDataProperty> CreateProperty(const QString& name, std::size_t bytes) override;
    IH<IZRDataProperty> GetProperty(const QString& name) const override;
    void DeleteProperty(const QString& name) override;
    bool Has(const QString& name) const override;
    QStringList GetPropertyNames() const override;

    // The bytes are copied, so later writes to the properties do not reach the result.
    std::vector<TPropertyValue> CopyValues() const;

private:
    struct TEntry {
        QString Name;
        IH<IZRDataProperty> Property;
    };

    std::vector<TEntry> FEntries;
};

} // namespace zr
