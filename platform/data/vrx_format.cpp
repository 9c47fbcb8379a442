#include "platform/data/vrx_format.h"

#include "platform/system/byte_reader.h"
#include "platform/system/progress.h"
#include "platform/system/safe_file.h"

#include <QBuffer>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zr {

namespace {

/// The line ends and the high byte show when a transfer has treated the file as text.
constexpr QByteArrayView Signature = "\x89VRX\r\n\x1A\n";
constexpr std::uint32_t Version = 1;

std::uint32_t ExtendChecksum(std::uint32_t checksum, QByteArrayView bytes)
{
    // zlib takes a null pointer as a request for the initial value.
    if (bytes.isEmpty())
        return checksum;
    return static_cast<std::uint32_t>(crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// The checksum of a whole file's content, told to `ReportProgress` piece by piece; nothing when the user stops.
std::optional<std::uint32_t> ContentChecksum(QByteArrayView content)
{
    constexpr qsizetype pieceSize = qsizetype{1} << 24;
    std::uint32_t checksum = 0;
    for (qsizetype done = 0; done < content.size(); done += pieceSize) {
        checksum = ExtendChecksum(checksum, content.sliced(done, std::min(pieceSize, content.size() - done)));
        if (ReportProgress(100.0 * static_cast<double>(done + pieceSize) / static_cast<double>(content.size())))
            return std::nullopt;
    }
    return checksum;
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

QByteArrayView ReadBlock(TByteReader& reader)
{
    return reader.ReadBytes(reader.Read<std::uint64_t>());
}

std::vector<TPropertyValue> ReadProperties(TByteReader& reader)
{
    std::vector<TPropertyValue> properties;
    for (auto left = reader.Read<std::uint32_t>(); left > 0 && reader; --left) {
        const QString name = QString::fromUtf8(ReadBlock(reader));
        const auto bytes = std::as_bytes(std::span<const char>(ReadBlock(reader)));
        properties.push_back({name, {bytes.begin(), bytes.end()}});
    }
    return properties;
}

std::vector<TFieldRecord> ReadFields(TByteReader& reader)
{
    std::vector<TFieldRecord> fields;
    for (auto left = reader.Read<std::uint32_t>(); left > 0 && reader; --left) {
        TFieldRecord& field = fields.emplace_back();
        field.Type = QString::fromUtf8(ReadBlock(reader));
        field.Name = QString::fromUtf8(ReadBlock(reader));
        field.Properties = ReadProperties(reader);
    }
    return fields;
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
    if (!bytes.startsWith(Signature))
        return CannotRead(sourceName, "it is not a Vrx data set");
    constexpr qsizetype checksumSize = sizeof(std::uint32_t);
    const QByteArrayView content = bytes.chopped(checksumSize);
    const std::optional<std::uint32_t> checksum = ContentChecksum(content);
    if (!checksum)
        return CannotRead(sourceName, StoppedReason);
    if (TByteReader(bytes.last(checksumSize)).Read<std::uint32_t>() != *checksum)
        return CannotRead(sourceName, "it is damaged or cut short (the checksum does not match)");

    TByteReader reader(content);
    reader.Skip(Signature.size());
    if (reader.Read<std::uint32_t>() > Version)
        return CannotRead(sourceName, "it was written by a newer version of the program");
    std::vector<TPropertyValue> properties = ReadProperties(reader);
    std::vector<TFieldRecord> fields = ReadFields(reader);
    if (!reader || !reader.AtEnd())
        return CannotRead(sourceName, "it is damaged (its sizes do not add up)");

    for (TPropertyValue& property : properties) {
        if (!target.Properties().Has(property.Name))
            target.Properties().CreateProperty(property.Name, 0)->SetData(std::move(property.Bytes));
    }
    for (TFieldRecord& field : fields)
        target.AddField(field.Type, field.Name, std::move(field.Properties));
    return TStatus::Ok();
}

TStatus LoadVrxFile(const QString& path, IZRDataSet& target)
{
    QByteArray bytes;
    {
        // Most of the decoding is the checksum, which tells how far it is.
        const TProgressScope reading(0, 70);
        if (const TStatus read = ReadWholeFile(path, bytes); !read)
            return read;
    }
    const TProgressScope decoding(70, 100);
    return DecodeVrx(bytes, target, path);
}

} // namespace zr
