/*
 * Keeps named byte blocks in a list, in the order of creation, and hands them out as counted
 * references. Creation looks a name up first, so a name has one entry at most. Deleting an entry
 * drops the list's own reference, so a block lives on while a caller still holds it.
 */
#include "platform/data/property_owner.h"

#include <algorithm>

namespace zr {

namespace {

class TZRDataProperty final : public IZRDataProperty {
public:
    int AddRef() override { return ++FReferences; }
    int Release() override
    {
        // The count is copied first, since no member may be read after `delete this`.
        const int left = --FReferences;
        if (left == 0)
            delete this;
        return left;
    }

    std::size_t GetSize() const override { return FBytes.size(); }
    void SetSize(std::size_t bytes) override { FBytes.resize(bytes); }
    std::byte* GetData() override { return FBytes.data(); }
    void SetData(std::vector<std::byte> bytes) override { FBytes = std::move(bytes); }

private:
    int FReferences = 0;
    std::vector<std::byte> FBytes;
};

} // namespace

IH<IZRDataProperty> TPropertyOwner::CreateProperty(const QString& name, std::size_t bytes)
{
    IH<IZRDataProperty> property = GetProperty(name);
    if (!property) {
        property = new TZRDataProperty;
        FEntries.push_back({name, property});
    }
    // An entry that exists is resized too: going from 8 to 12 bytes keeps the 8 and adds four zero
    // bytes, and may move the block, so pointers from an earlier GetData() go stale.
    property->SetSize(bytes);
    return property;
}

IH<IZRDataProperty> TPropertyOwner::GetProperty(const QString& name) const
{
    const auto entry = std::ranges::find(FEntries, name, &TEntry::Name);
    return entry == FEntries.end() ? nullptr : entry->Property.Get();
}

void TPropertyOwner::DeleteProperty(const QString& name)
{
    std::erase_if(FEntries, [&name](const TEntry& entry) { return entry.Name == name; });
}

bool TPropertyOwner::Has(const QString& name) const
{
    return std::ranges::find(FEntries, name, &TEntry::Name) != FEntries.end();
}

QStringList TPropertyOwner::GetPropertyNames() const
{
    QStringList names;
    for (const TEntry& entry : FEntries)
        names.append(entry.Name);
    return names;
}

std::vector<TPropertyValue> TPropertyOwner::CopyValues() const
{
    std::vector<TPropertyValue> values;
    values.reserve(FEntries.size());
    for (const auto& [name, property] : FEntries)
        values.push_back({name, {property->GetData(), property->GetData() + property->GetSize()}});
    return values;
}

} // namespace zr
