#pragma once

#include <QByteArray>

#include <span>
#include <type_traits>

namespace zr {

/// Builds the bytes that a `TByteReader` reads.
class TByteWriter {
public:
    /// The type is named at the call, since it is the layout: `Write<std::uint16_t>(count)`.
    template <class T>
    TByteWriter& Write(const std::type_identity_t<T>& value)
    {
        return WriteArray<T>({&value, 1});
    }

    template <class T>
    TByteWriter& WriteArray(std::span<const T> values)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto bytes = std::as_bytes(values);
        return WriteBytes({bytes.data(), std::ssize(bytes)});
    }

    TByteWriter& WriteBytes(QByteArrayView bytes)
    {
        FBytes.append(bytes);
        return *this;
    }

    const QByteArray& Bytes() const { return FBytes; }

private:
    QByteArray FBytes;
};

} // namespace zr
