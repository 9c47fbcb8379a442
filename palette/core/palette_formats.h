#pragma once

#include "api/status.h"
#include "palette/core/palette_map.h"

#include <QByteArray>

// The three forms in which a palette is kept; docs/formats/palette.md has their layouts.
// `heights` is the field's range, to which files and the clipboard are relative.

namespace zr::palette {

inline constexpr char PaletteProperty[] = "Palette";
inline constexpr char DefaultPaletteFile[] = "default.pal";
inline constexpr char PaletteClipFormat[] = "ZRV2DSelection";

struct TPalettePropertyData {
    TPaletteMap Markers;
    /// False when the count and the size disagree; the markers that lie inside are read all the same.
    bool Intact = true;
};

QByteArray EncodePaletteProperty(const TPaletteMap& markers);
TPalettePropertyData DecodePaletteProperty(QByteArrayView bytes);

/// "R;G;B;p"
std::optional<TPaletteMarker> ParsePaletteEntry(const QString& text, TRange heights);
TStatus SavePaletteFile(const QString& path, TPaletteMap markers, TRange heights);
/// Nothing when the file has fewer than two usable entries.
std::optional<TPaletteMap> LoadPaletteFile(const QString& path, TRange heights);
QString PaletteFileTitle(const QString& path);

/// Empty for more markers than the block's 16-bit size can tell.
QByteArray EncodePaletteClipBlock(TPaletteMap markers, TRange heights);
/// Nothing for a block of another layout, such as a selection.
std::optional<TPaletteMap> DecodePaletteClipBlock(QByteArrayView bytes, TRange heights);

} // namespace zr::palette
