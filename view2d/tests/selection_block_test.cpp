/*
 * Checks the block of 16-bit words in which a selection is stored. The words are the length of the
 * block in bytes, the kind, the number of words that follow, and then the coordinates, with a flag
 * for High at the end of a seed.
 */
#include "view2d/core/selection_block.h"

#include <gtest/gtest.h>

namespace zr::view2d {
namespace {

using enum TSelectionType;

QByteArray Words(const std::vector<std::int16_t>& words)
{
    // QByteArray copies the bytes, so the result outlives the vector.
    return {reinterpret_cast<const char*>(words.data()), 2 * std::ssize(words)};
}

TEST(SelectionBlock, HoldsTruncatedNodesOrASeed)
{
    // Five words make 10 bytes, and -3.9 is cut towards zero.
    EXPECT_EQ(WriteSelectionBlock({Point, {{12.7, -3.9}}}), Words({10, 1, 2, 12, -3}));
    EXPECT_EQ(WriteSelectionBlock({IslandHi, {{4, 5}}, true}), Words({12, 7, 3, 4, 5, 1}));

    // The word 99 lies beyond the stated 12 bytes and is ignored.
    const TSelectionBlock read = ReadSelectionBlock(Words({12, 10, 3, 4, 5, 1, 99})).value_or(TSelectionBlock{});
    EXPECT_EQ(read.Kind, IsolineLo);
    EXPECT_EQ(read.Nodes, TSelPoints({{4, 5}}));
    EXPECT_TRUE(read.High);
}

TEST(SelectionBlock, RefusesWhatDoesNotFit)
{
    // 3 + 2 * 8190 words are 32766 bytes, the last length that fits a signed word. One more node
    // makes 32770.
    EXPECT_TRUE(WriteSelectionBlock({Point, TSelPoints(8190)}));
    EXPECT_FALSE(WriteSelectionBlock({Point, TSelPoints(8191)}));
    EXPECT_FALSE(WriteSelectionBlock({Point, {{40000, 0}}}));

    // Among these are lengths that disagree with the bytes or the count, an odd number of
    // coordinates, a kind out of range, a seed without its flag and a negative count.
    for (const QByteArray& bytes : {Words({}), Words({6, 1}), Words({10, 1, 2, 7}), Words({8, 1, 1, 7}),
                                    Words({6, 11, 0}), Words({10, 7, 2, 1, 1}), Words({2, 1, -2}), Words({8, 1, 0, 0})})
        EXPECT_FALSE(ReadSelectionBlock(bytes)) << bytes.toHex().constData();
}

} // namespace
} // namespace zr::view2d
