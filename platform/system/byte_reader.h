#pragma once

#include <QByteArrayView>

#include <bit>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace zr {

static_assert(std::endian::native == std::endian::little, "Stored and transmitted records are little-endian.");

/// Reads little-endian numbers and plain records from bytes that nobody vouches for.
///
/// A read beyond the end gives zeros or nothing, and fails the reader for good. So read a whole
/// message, and test the reader once before using any of it. The bytes must outlive the reader.
class TByteReader {
public:
    explicit TByteReader(QByteArrayView bytes) : FBytes(bytes) {}

    /// Whether every read so far found its bytes.
    explicit operator bool() const { return !FFailed; }
    std::size_t Position() const { return FPosition; }
    /// 0 once the reader has failed.
    std::size_t Remaining() const { return FFailed ? 0 : static_cast<std::size_t>(FBytes.size()) - FPosition; }
    bool AtEnd() const { return Remaining() == 0; }

    /// Whether `count` items of `itemSize` bytes are left; if not, the reader fails.
    bool Require(std::size_t count, std::size_t itemSize = 1)
    {
        FFailed = FFailed || (itemSize > 0 && count > Remaining() / itemSize);
        return !FFailed;
    }

    /// A view of the next `count` bytes.
    QByteArrayView ReadBytes(std::size_t count)
    {
        if (!Require(count))
            return {};
        FPosition += count;
        return FBytes.sliced(static_cast<qsizetype>(FPosition - count), static_cast<qsizetype>(count));
    }

    void Skip(std::size_t count) { ReadBytes(count); }

    /// Goes to `position`, counted from the start.
    void Seek(std::size_t position)
    {
        FPosition = 0;
        Skip(position);
    }

    template <class T>
    T Read()
    {
        T value{};
        ReadInto(std::span<T>(&value, 1));
        return value;
    }

    /// Allocates only when the bytes are there.
    template <class T>
    std::vector<T> ReadArray(std::size_t count)
    {
        std::vector<T> values(Require(count, sizeof(T)) ? count : 0);
        ReadInto(std::span<T>(values));
        return values;
    }

private:
    template <class T>
    void ReadInto(std::span<T> values)
    {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        if (const QByteArrayView bytes = ReadBytes(values.size_bytes()); !bytes.isEmpty())
            std::memcpy(values.data(), bytes.data(), values.size_bytes());
    }

    QByteArrayView FBytes;
    std::size_t FPosition = 0;
    bool FFailed = false;
};

} // namespace zr
