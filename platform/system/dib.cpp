#include "platform/system/dib.h"

#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"
#include "platform/system/safe_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zr {

namespace {

struct TInfoHeader {
    std::uint32_t Size;
    std::int32_t Width;
    /// Negative when the top row comes first.
    std::int32_t Height;
    std::uint16_t Planes;
    std::uint16_t BitCount;
    std::uint32_t Compression;
    std::uint32_t ImageSize;
    std::int32_t Resolution[2];
    std::uint32_t ColorsUsed;
    std::uint32_t ColorsImportant;
};

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t PlainRows = 0;
constexpr std::uint32_t MaskedRows = 3;
constexpr std::size_t MaskBytes = 12;
constexpr int BitCounts[] = {1, 4, 8, 16, 24, 32};

bool IsSound(const TInfoHeader& header)
{
    return header.Size >= sizeof header && header.Width > 0 && header.Height != 0
           && std::ranges::count(BitCounts, header.BitCount) > 0
           && (header.Compression == PlainRows || header.Compression == MaskedRows);
}

} // namespace

CDib CDib::FromPacked(QByteArrayView packed)
{
    TByteReader reader(packed);
    const auto header = reader.Read<TInfoHeader>();
    if (!IsSound(header))
        return {};
    reader.Seek(header.Size);
    if (header.Compression == MaskedRows && header.Size == sizeof header)
        reader.Skip(MaskBytes);
    const std::size_t colors =
        header.ColorsUsed == 0 && header.BitCount <= 8 ? 1u << header.BitCount : header.ColorsUsed;
    reader.Skip(4 * colors);
    const std::size_t rowBytes = (static_cast<std::size_t>(header.Width) * header.BitCount + 31) / 32 * 4;
    if (!reader.Require(std::abs(std::int64_t{header.Height}), rowBytes))
        return {};

    // With a file header in front it is a bitmap file, which Qt decodes.
    TByteWriter file;
    file.WriteBytes("BM").Write<std::uint32_t>(FileHeaderSize + packed.size()).Write<std::uint32_t>(0);
    file.Write<std::uint32_t>(FileHeaderSize + reader.Position()).WriteBytes(packed);
    return CDib(QImage::fromData(file.Bytes(), "BMP").convertToFormat(QImage::Format_RGB32));
}

TStatus CDib::CopyToMapFile(const QString& path) const
{
    return WriteFileSafely(
        path, [this](QIODevice& file) { return FImage.convertToFormat(QImage::Format_RGB32).save(&file, "BMP"); });
}

} // namespace zr
