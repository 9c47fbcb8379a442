#pragma once

#include "api/data.h"
#include "platform/system/ansi_text.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace zr {

/// The bytes of a record, from which a property is made.
template <class T>
std::vector<std::byte> RecordBytes(const T& record)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const auto bytes = std::as_bytes(std::span(&record, 1));
    return {bytes.begin(), bytes.end()};
}

/// The record at the start of a property; null when there is no property or it is too short.
template <class T>
T* RecordIn(IZRDataProperty* property)
{
    return property && property->GetSize() >= sizeof(T) ? reinterpret_cast<T*>(property->GetData()) : nullptr;
}

/// A named property as an array. Without an owner or a name the wrapper is inert: it reads as absent
/// and writes nothing. It does not keep its owner alive.
template <class T>
class TZRPropertyA {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TZRPropertyA(IZRPropertyOwner* owner, const QString& name)
        : FOwner(name.isEmpty() ? nullptr : owner), FName(name), FProperty(FOwner ? FOwner->GetProperty(name) : nullptr)
    {}

    /// The whole elements in the block, to be read or written in place; empty when it is absent.
    std::span<T> Data() const
    {
        if (!FProperty)
            return {};
        return {reinterpret_cast<T*>(FProperty->GetData()), FProperty->GetSize() / sizeof(T)};
    }

    /// Creates or resizes the property, and copies `elements`, which must lie outside it.
    void Set(std::span<const T> elements)
    {
        if (!FOwner)
            return;
        FProperty = FOwner->CreateProperty(FName, elements.size_bytes());
        std::ranges::copy(std::as_bytes(elements), FProperty->GetData());
    }

private:
    IZRPropertyOwner* FOwner;
    QString FName;
    IH<IZRDataProperty> FProperty;
};

/// A named property as one record, written in place. A block shorter than the record counts as absent.
template <class T>
class TZRPropertyRef {
public:
    /// With `create`, an absent property is made of a default record.
    TZRPropertyRef(IZRPropertyOwner* owner, const QString& name, bool create = false) : FRecords(owner, name)
    {
        if (create && !Data()) {
            const T record{};
            FRecords.Set({&record, 1});
        }
    }

    /// Null when the property is absent.
    T* Data() const
    {
        const std::span<T> records = FRecords.Data();
        return records.empty() ? nullptr : records.data();
    }

private:
    TZRPropertyA<T> FRecords;
};

/// A named property as a value.
template <class T>
class TZRProperty {
public:
    TZRProperty(IZRPropertyOwner* owner, const QString& name) : FRecord(owner, name) {}

    /// A default record when the property is absent.
    T Get() const
    {
        const T* record = FRecord.Data();
        return record ? *record : T{};
    }

private:
    TZRPropertyRef<T> FRecord;
};

/// A named property as a windows-1251 text with a closing zero.
class TZRPropertyStr : public TZRPropertyA<char> {
public:
    using TZRPropertyA::TZRPropertyA;

    /// Up to the first zero or the end of the block; empty when the property is absent.
    QString Get() const { return FixedText(Data()); }
    void Set(const QString& text)
    {
        const QByteArray bytes = ToAnsi(text) + '\0';
        TZRPropertyA::Set({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    }
};

} // namespace zr
