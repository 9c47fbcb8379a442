#include "platform/data/vrx_format.h"

#include "platform/data/checksum.h"
#include "platform/system/memory_block.h"
#include "platform/system/progress.h"
#include "platform/system/safe_file.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>

namespace zr {

namespace {

/// The line ends and the high byte show when a transfer has treated the file as text.
constexpr QByteArrayView Signature = "\x89VRX\r\n\x1A\n";
constexpr std::uint32_t Version = 1;

std::uint32_t ExtendChecksum(std::uint32_t checksum, QByteArrayView bytes)
{
    return ExtendCrc32(checksum, std::as_bytes(std::span(bytes.data(), static_cast<std::size_t>(bytes.size()))));
}

/// Sends the blocks to the device as they are, without a copy of the whole file.
class TVrxWriter {
public:
    explicit TVrxWriter(QIODevice& device) : FDevice(device) {}

    bool WriteDataSet(IZRDataSet& dataSet)
    {
        WriteBytes(Signature);
        Write<std::uint32_t>(Version);
        WriteProperties(dataSet.Properties());
        const std::vector<IZRDataField*> fields = dataSet.ListFieldsByAge();
        Write<std::uint32_t>(fields.size());
        for (IZRDataField* field : fields) {
            WriteBlock(field->GetTypeName().toUtf8());
            WriteBlock(field->GetName().toUtf8());
            WriteProperties(field->Properties());
        }
        Write<std::uint32_t>(FChecksum);
        return !FFailed;
    }

private:
    void WriteBytes(QByteArrayView bytes)
    {
        FChecksum = ExtendChecksum(FChecksum, bytes);
        FFailed = FFailed || (!bytes.isEmpty() && FDevice.write(bytes.data(), bytes.size()) != bytes.size());
    }

    template <class T>
    void Write(std::type_identity_t<T> number)
    {
        WriteBytes({reinterpret_cast<const char*>(&number), sizeof number});
    }

    void WriteBlock(QByteArrayView bytes)
    {
        Write<std::uint64_t>(bytes.size());
        WriteBytes(bytes);
    }

    void WriteProperties(const IZRPropertyOwner& owner)
    {
        const QStringList names = owner.GetPropertyNames();
        Write<std::uint32_t>(names.size());
        for (const QString& name : names) {
            const IH<IZRDataProperty> property = owner.GetProperty(name);
            WriteBlock(name.toUtf8());
            WriteBlock({property->GetData(), static_cast<qsizetype>(property->GetSize())});
        }
    }

    QIODevice& FDevice;
    std::uint32_t FChecksum = 0;
    bool FFailed = false;
};

struct TFieldRecord {
    QString Type;
    QString Name;
    std::vector<TPropertyValue> Properties;
};

/// Reads the content of a data set, all but its stored checksum, from a device in pieces: the checksum runs over
/// each piece as it comes, while it is in the processor's cache, and the many small numbers and names of a file
/// of many fields are taken from the piece rather than from the device one by one. A property's bytes go from the
/// piece straight into their own buffer, so that a large file is never held twice. Tells `ReportProgress` how far
/// it is.
///
/// A read that finds fewer bytes than it asks for fails the reader for good, and gives zeros or nothing.
class TVrxReader {
public:
    TVrxReader(QIODevice& device, qint64 contentSize) : FDevice(device), FSize(contentSize), FUnread(contentSize) {}

    explicit operator bool() const { return !FFailed; }
    bool Stopped() const { return FStopped; }
    std::uint32_t Checksum() const { return FChecksum; }

    template <class T>
    T Read()
    {
        T value{};
        ReadInto(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    QByteArray ReadBlock()
    {
        const std::size_t size = BlockSize();
        QByteArray bytes;
        ReserveBlock(bytes, size);
        bytes.resize(static_cast<qsizetype>(size));
        ReadInto(bytes.data(), bytes.size());
        if (FFailed)
            bytes.clear();
        return bytes;
    }

    std::vector<std::byte> ReadByteBlock()
    {
        const std::size_t size = BlockSize();
        std::vector<std::byte> bytes;
        ReserveBlock(bytes, size);
        while (bytes.size() < size && Fill()) {
            const auto piece = std::as_bytes(TakeBuffered(size - bytes.size()));
            bytes.insert(bytes.end(), piece.begin(), piece.end());
        }
        if (FFailed)
            bytes.clear();
        return bytes;
    }

    /// Takes the rest of the content into the checksum; false when the user stops or the device fails.
    bool Finish()
    {
        FFailed = false;
        FAt = FPiece.size();
        while (FUnread > 0 && Fill())
            FAt = FPiece.size();
        const bool whole = !FFailed;
        FFailed = true;
        return whole;
    }

    bool AtEnd() const { return FUnread == 0 && FAt == FPiece.size(); }

private:
    static constexpr qint64 PieceSize = qint64{1} << 20;

    qint64 Left() const { return FUnread + std::ssize(FPiece) - static_cast<qint64>(FAt); }

    /// The size that a block gives itself, if the content holds that many bytes after it; 0 otherwise.
    std::size_t BlockSize()
    {
        const auto size = Read<std::uint64_t>();
        if (size > static_cast<std::uint64_t>(Left()))
            FFailed = true;
        return FFailed ? 0 : static_cast<std::size_t>(size);
    }

    void ReadInto(char* data, qint64 count)
    {
        if (FFailed || count > Left()) {
            FFailed = true;
            return;
        }
        for (qint64 done = 0; done < count && Fill();) {
            const std::span<const char> piece = TakeBuffered(static_cast<std::size_t>(count - done));
            std::ranges::copy(piece, data + done);
            done += std::ssize(piece);
        }
    }

    /// Up to `count` bytes of the piece at hand.
    std::span<const char> TakeBuffered(std::size_t count)
    {
        const std::span<const char> taken = std::span(FPiece).subspan(FAt, std::min(count, FPiece.size() - FAt));
        FAt += taken.size();
        return taken;
    }

    /// Whether bytes are at hand, reading the next piece of the content when the last is used up.
    bool Fill()
    {
        if (FFailed)
            return false;
        if (FAt < FPiece.size())
            return true;
        const qint64 count = std::min(FUnread, PieceSize);
        FPiece.resize(static_cast<std::size_t>(count));
        FAt = 0;
        if (count == 0 || FDevice.read(FPiece.data(), count) != count) {
            FPiece.clear();
            FFailed = true;
            return false;
        }
        FUnread -= count;
        FChecksum = ExtendChecksum(FChecksum, {FPiece.data(), count});
        const qint64 done = FSize - FUnread;
        if (done - FReported >= PieceSize * 4 || FUnread == 0) {
            FReported = done;
            FStopped = FStopped || ReportProgress(100.0 * static_cast<double>(done) / static_cast<double>(FSize));
        }
        FFailed = FStopped;
        return !FFailed;
    }

    QIODevice& FDevice;
    qint64 FSize;
    /// Bytes of the content that are still on the device.
    qint64 FUnread;
    qint64 FReported = 0;
    std::vector<char> FPiece;
    std::size_t FAt = 0;
    std::uint32_t FChecksum = 0;
    bool FFailed = false;
    bool FStopped = false;
};

std::vector<TPropertyValue> ReadProperties(TVrxReader& reader)
{
    std::vector<TPropertyValue> properties;
    for (auto left = reader.Read<std::uint32_t>(); left > 0 && reader; --left) {
        const QString name = QString::fromUtf8(reader.ReadBlock());
        properties.push_back({name, reader.ReadByteBlock()});
    }
    return properties;
}

std::vector<TFieldRecord> ReadFields(TVrxReader& reader)
{
    std::vector<TFieldRecord> fields;
    for (auto left = reader.Read<std::uint32_t>(); left > 0 && reader; --left) {
        TFieldRecord& field = fields.emplace_back();
        field.Type = QString::fromUtf8(reader.ReadBlock());
        field.Name = QString::fromUtf8(reader.ReadBlock());
        field.Properties = ReadProperties(reader);
    }
    return fields;
}

/// Adds what was read to `target`, or on a stop nothing. Each field meets its companions as it comes, which for
/// many fields takes a while.
TStatus AddContent(std::vector<TPropertyValue> properties, std::vector<TFieldRecord> fields, IZRDataSet& target,
                   const QString& sourceName)
{
    QStringList addedProperties;
    for (TPropertyValue& property : properties) {
        if (!target.Properties().Has(property.Name)) {
            target.Properties().CreateProperty(property.Name, 0)->SetData(std::move(property.Bytes));
            addedProperties.append(property.Name);
        }
    }
    constexpr std::size_t reportEvery = 64;
    std::vector<IH<IZRDataField>> added;
    added.reserve(fields.size());
    for (TFieldRecord& field : fields) {
        added.emplace_back(target.AddField(field.Type, field.Name, std::move(field.Properties)));
        if ((added.size() % reportEvery == 0 || added.size() == fields.size())
            && ReportProgress(100.0 * static_cast<double>(added.size()) / static_cast<double>(fields.size()))) {
            // Newest first, as the data set finds them soonest, and each is let go as it is removed.
            for (; !added.empty(); added.pop_back())
                target.RemoveField(added.back());
            for (const QString& name : addedProperties)
                target.Properties().DeleteProperty(name);
            return CannotRead(sourceName, StoppedReason);
        }
    }
    return TStatus::Ok();
}

/// Decodes a data set from `device`, whose next `size` bytes are all of the file.
TStatus DecodeVrx(QIODevice& device, qint64 size, IZRDataSet& target, const QString& sourceName)
{
    if (!device.peek(Signature.size()).startsWith(Signature))
        return CannotRead(sourceName, "it is not a Vrx data set");
    // The bytes take the most time, unless there are many small fields.
    constexpr double readingShare = 80;
    constexpr qsizetype checksumSize = sizeof(std::uint32_t);
    std::vector<TPropertyValue> properties;
    std::vector<TFieldRecord> fields;
    {
        const TProgressScope reading(0, readingShare);
        TVrxReader reader(device, std::max<qint64>(size - checksumSize, 0));
        reader.Read<std::array<char, Signature.size()>>();
        const bool newer = reader.Read<std::uint32_t>() > Version;
        if (!newer && reader) {
            try {
                properties = ReadProperties(reader);
                fields = ReadFields(reader);
            } catch (const TNoMemory& error) {
                return CannotRead(sourceName, error.Reason());
            }
        }
        // Whatever went wrong, a damaged file is told as such: the checksum takes in the rest first.
        const bool parsed = reader && reader.AtEnd();
        if (!parsed && !reader.Finish())
            return CannotRead(sourceName, reader.Stopped() ? StoppedReason : "it is damaged or cut short");
        if (reader.Stopped())
            return CannotRead(sourceName, StoppedReason);
        std::uint32_t stored = 0;
        if (device.read(reinterpret_cast<char*>(&stored), checksumSize) != checksumSize || stored != reader.Checksum())
            return CannotRead(sourceName, "it is damaged or cut short (the checksum does not match)");
        if (newer)
            return CannotRead(sourceName, "it was written by a newer version of the program");
        if (!parsed)
            return CannotRead(sourceName, "it is damaged (its sizes do not add up)");
    }
    const TProgressScope adding(readingShare, 100);
    return AddContent(std::move(properties), std::move(fields), target, sourceName);
}

} // namespace

bool WriteVrx(IZRDataSet& dataSet, QIODevice& device)
{
    return TVrxWriter(device).WriteDataSet(dataSet);
}

QByteArray EncodeVrx(IZRDataSet& dataSet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return WriteVrx(dataSet, buffer) ? buffer.data() : QByteArray();
}

TStatus SaveVrxFile(const QString& path, IZRDataSet& dataSet)
{
    return WriteFileSafely(path, [&dataSet](QIODevice& file) { return WriteVrx(dataSet, file); });
}

TStatus DecodeVrx(QByteArrayView bytes, IZRDataSet& target, const QString& sourceName)
{
    const QByteArray shared = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer;
    buffer.setData(shared);
    buffer.open(QIODevice::ReadOnly);
    return DecodeVrx(buffer, bytes.size(), target, sourceName);
}

TStatus LoadVrxFile(const QString& path, IZRDataSet& target)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotRead(path, file.errorString());
    if (file.isSequential()) {
        QByteArray bytes;
        if (const TStatus read = ReadWholeFile(path, bytes); !read)
            return read;
        return DecodeVrx(bytes, target, path);
    }
    const TStatus decoded = DecodeVrx(file, file.size(), target, path);
    if (decoded && file.error() != QFileDevice::NoError)
        return CannotRead(path, file.errorString());
    return decoded;
}

} // namespace zr
