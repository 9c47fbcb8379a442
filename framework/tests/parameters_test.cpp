/*
 * Pins down how a command's parameter text is split, read, changed and written back, and how lists
 * of integers are parsed.
 */
#include "framework/core/parameters.h"

#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zr {
namespace {

TEST(Parameters, FirstItemOfANameCountsInAnyCase)
{
    auto list = TParameterList::FromText(R"(  /FX=5 /fx=7 /fy /ns=two "DataField=A ""b"" = c" /r=9;8;-1;2;6)");
    EXPECT_EQ(list.IntValue("/fx", 3), 5);
    EXPECT_EQ(list.IntValue("/fy", 3), 3);
    // A value that is no number gives nothing, whereas the bare `/fy` above gives the default.
    EXPECT_EQ(list.IntValue("/ns", 7), std::nullopt);
    EXPECT_EQ(list.Value("DataField"), R"(A "b" = c)");
    EXPECT_EQ(list.RectValue("/r"), (TRect{9, 8, -1, 2}));

    // Replaced in place, removed by the empty value, and appended, in this order.
    list.SetValue("/ns", "4");
    list.SetValue("/r", "");
    list.SetValue("pos", "1");
    EXPECT_EQ(list.Items().join('|'), R"(/FX=5|/fx=7|/fy|/ns=4|DataField=A "b" = c|pos=1)");
}

TEST(Parameters, IntegerListEndsAtTheFirstBadPiece)
{
    // The number in the last case does not fit an int.
    const std::pair<QString, std::vector<int>> cases[] = {
        {"1;-2;+3;", {1, -2, 3}}, {"1;;3", {1}}, {"1;x;3", {1}}, {"", {}}, {"99999999999", {}}};
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(ParseIntList(text), numbers) << text;
}

} // namespace
} // namespace zr
