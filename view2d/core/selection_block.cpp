/*
 * Packs a selection into a flat run of 16-bit words and unpacks it again. Three header words come
 * first, then the nodes as whole x and y, and for region kinds a last word for high or low. Writer
 * and reader share BlockSize, so the size word can be checked against the count.
 */
#include "view2d/core/selection_block.h"

#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"
#include "platform/system/numbers.h"
#include "view2d/core/selection_type.h"

#include <utility>

namespace zr::view2d {

namespace {

using TWord = std::int16_t;

/// The size in bytes, the kind and the count of the words that follow.
constexpr int HeaderWords = 3;
// Seed x, seed y and the high flag.
constexpr int RegionWords = 3;

constexpr int BlockSize(int count)
{
    return (HeaderWords + count) * static_cast<int>(sizeof(TWord));
}

} // namespace

std::optional<QByteArray> WriteSelectionBlock(const TSelectionBlock& selection)
{
    std::vector<int> words;
    for (const TDPoint& node : selection.Nodes)
        words.insert(words.end(), {TruncToInt(node.x), TruncToInt(node.y)});
    if (IsRegion(selection.Kind))
        words.push_back(selection.High ? 1 : 0);
    // A line with two nodes has 4 words, so its size is (3 + 4) * 2 = 14 bytes.
    const int count = static_cast<int>(words.size());
    words.insert(words.begin(), {BlockSize(count), static_cast<int>(selection.Kind), count});

    TByteWriter writer;
    for (const int word : words) {
        if (!std::in_range<TWord>(word))
            return std::nullopt;
        writer.Write<TWord>(static_cast<TWord>(word));
    }
    return writer.Bytes();
}

std::optional<TSelectionBlock> ReadSelectionBlock(QByteArrayView bytes)
{
    TByteReader reader(bytes);
    const int size = reader.Read<TWord>();
    const int kind = reader.Read<TWord>();
    const int count = reader.Read<TWord>();
    if (count < 0 || size != BlockSize(count) || kind < 0 || kind >= SelectionTypeCount)
        return std::nullopt;

    TSelectionBlock selection{.Kind = static_cast<TSelectionType>(kind)};
    const std::vector<TWord> words = reader.ReadArray<TWord>(count);
    // The reader is tested only after the array, so bytes that end too early are turned down here.
    if (!reader || (IsRegion(selection.Kind) ? count != RegionWords : count % 2 != 0))
        return std::nullopt;
    for (int i = 0; i + 1 < count; i += 2)
        selection.Nodes.push_back({static_cast<double>(words[i]), static_cast<double>(words[i + 1])});
    // Short-circuiting matters: other kinds may have no words, and back() needs one.
    selection.High = IsRegion(selection.Kind) && words.back() != 0;
    return selection;
}

} // namespace zr::view2d
