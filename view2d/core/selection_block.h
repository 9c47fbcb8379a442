#pragma once

#include "api/view2d.h"

#include <QByteArray>

#include <optional>

namespace zr::view2d {

/// The palettes put a block of their own under the same name.
inline constexpr char SelectionClipboardFormat[] = "ZRV2DSelection";

/// A selection on its way through the clipboard. Of islands and isolines the one node is the seed.
struct TSelectionBlock {
    TSelectionType Kind = TSelectionType::None;
    TSelPoints Nodes;
    bool High = false;
};

/// Nothing when the size or a coordinate does not fit the block's 16-bit words.
std::optional<QByteArray> WriteSelectionBlock(const TSelectionBlock& selection);
/// Nothing for bytes that are no selection.
std::optional<TSelectionBlock> ReadSelectionBlock(QByteArrayView bytes);

} // namespace zr::view2d
