/*
 * Turns a marker set into bytes or text and back. The property block stores heights as they are,
 * while the file and the clipboard block store positions made relative by `Rescale` and undone by
 * `std::lerp` on reading. Each decoder hands its raw records to the `TPaletteMap` constructor,
 * which sorts them and drops duplicates. The file and clipboard readers then refuse fewer than two
 * markers through `IfUsable`; the property reader returns what it got with a flag.
 */
#include "palette/core/palette_formats.h"

#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"
#include "platform/system/ini_file.h"
#include "platform/system/numbers.h"

#include <QFileInfo>

#include <cmath>

namespace zr::palette {

namespace {

constexpr char Section[] = "Palette";
constexpr char NameKey[] = "Name";

// An 8-byte height, a 4-byte colour and four zero bytes.
constexpr std::size_t PropertyRecordSize = 16;

constexpr int ClipBlockSize(int markers)
{
    // Two 16-bit header fields, then a 4-byte float and a 4-byte colour per marker: three markers
    // take 28 bytes.
    return 8 * markers + 4;
}

std::optional<TPaletteMap> IfUsable(TPaletteMap markers)
{
    // Counted after the map has dropped duplicates, so two entries at one height count as one
    // marker and are refused.
    return markers.Count() >= 2 ? std::optional(std::move(markers)) : std::nullopt;
}

} // namespace

QByteArray EncodePaletteProperty(const TPaletteMap& markers)
{
    constexpr int format = 1;
    TByteWriter block;
    block.Write<std::int32_t>(format).Write<std::int32_t>(markers.Count());
    for (const TPaletteMarker& marker : markers.Markers())
        block.Write<double>(marker.Z).Write<std::uint32_t>(marker.Color.Value()).Write<std::uint32_t>(0);
    return block.Bytes();
}

TPalettePropertyData DecodePaletteProperty(QByteArrayView bytes)
{
    TByteReader block(bytes);
    // The format number is passed over without a check.
    block.Skip(sizeof(std::int32_t));
    const std::int64_t claimed = block.Read<std::int32_t>();
    const auto present = static_cast<std::int64_t>(block.Remaining() / PropertyRecordSize);

    // A damaged count cannot size the vector: 5 claimed with 3 records present gives 3, and a
    // negative count gives none.
    std::vector<TPaletteMarker> markers(std::clamp<std::int64_t>(claimed, 0, present));
    for (TPaletteMarker& marker : markers) {
        // Braces evaluate left to right, so the height is read before the colour.
        marker = {block.Read<double>(), TColor(block.Read<std::uint32_t>())};
        block.Skip(sizeof(std::uint32_t));
    }
    return {TPaletteMap(std::move(markers)), block && claimed == present};
}

std::optional<TPaletteMarker> ParsePaletteEntry(const QString& text, TRange heights)
{
    const QStringList parts = text.split(';');
    if (parts.size() != 4)
        return std::nullopt;
    const std::optional red = ParseInt(parts[0]);
    const std::optional green = ParseInt(parts[1]);
    const std::optional blue = ParseInt(parts[2]);
    const std::optional position = ParseReal(parts[3]);
    if (!red || !green || !blue || !position)
        return std::nullopt;
    return TPaletteMarker{std::lerp(heights.Min, heights.Max, *position), TColor(*red, *green, *blue)};
}

TStatus SavePaletteFile(const QString& path, TPaletteMap markers, TRange heights)
{
    TIniFile file(path);
    // Entries left from a longer palette would otherwise be read back, since loading goes on until
    // a number is missing.
    file.EraseSection(Section);
    file.WriteString(Section, NameKey, QFileInfo(path).completeBaseName());
    markers.Rescale(heights, RelativeRange);
    for (int index = 0; const auto& [position, color] : markers.Markers()) {
        file.WriteString(Section, QString::number(index++),
                         QString::asprintf("%d;%d;%d;%f", color.Red(), color.Green(), color.Blue(), position));
    }
    return file.Save();
}

std::optional<TPaletteMap> LoadPaletteFile(const QString& path, TRange heights)
{
    const TIniFile file(path);
    std::vector<TPaletteMarker> markers;
    // An entry that cannot be parsed is skipped, but the first missing number ends the reading.
    for (int index = 0; file.ValueExists(Section, QString::number(index)); ++index) {
        if (const std::optional marker = ParsePaletteEntry(file.ReadString(Section, QString::number(index)), heights))
            markers.push_back(*marker);
    }
    return IfUsable(TPaletteMap(std::move(markers)));
}

QString PaletteFileTitle(const QString& path)
{
    return TIniFile(path).ReadString(Section, NameKey, "Unknown");
}

QByteArray EncodePaletteClipBlock(TPaletteMap markers, TRange heights)
{
    markers.Rescale(heights, RelativeRange);
    // The largest count that fits is 4095, which takes 32764 bytes.
    if (ClipBlockSize(markers.Count()) > std::numeric_limits<std::int16_t>::max())
        return {};
    TByteWriter block;
    block.Write<std::int16_t>(ClipBlockSize(markers.Count())).Write<std::int16_t>(markers.Count());
    for (const auto& [position, color] : markers.Markers()) {
        // Converting a double beyond the float range is undefined behaviour, hence the clamp.
        constexpr double largest = std::numeric_limits<float>::max();
        block.Write<float>(static_cast<float>(std::clamp(position, -largest, largest)))
            .Write<std::uint32_t>(color.Value());
    }
    return block.Bytes();
}

std::optional<TPaletteMap> DecodePaletteClipBlock(QByteArrayView bytes, TRange heights)
{
    TByteReader block(bytes);
    const int size = block.Read<std::int16_t>();
    const int count = block.Read<std::int16_t>();
    // The size must follow from the count, and the data may be longer than the block but not
    // shorter.
    if (count < 2 || size != ClipBlockSize(count) || bytes.size() < size)
        return std::nullopt;

    std::vector<TPaletteMarker> markers(count);
    for (TPaletteMarker& marker : markers)
        marker = {std::lerp(heights.Min, heights.Max, double{block.Read<float>()}),
                  TColor(block.Read<std::uint32_t>())};
    return IfUsable(TPaletteMap(std::move(markers)));
}

} // namespace zr::palette
