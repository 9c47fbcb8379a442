/*
 * Checks that joining and splitting undo each other, including quotes, empty items and an empty
 * list.
 */
#include "platform/system/delimited_text.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(DelimitedText, WritesAndReadsBack)
{
    const std::tuple<QStringList, QChar, QString> cases[] = {
        {{"a=1", "b c", "say \"x\""}, u' ', R"(a=1 "b c" "say ""x""")"},
        {{"", "gate~", "", "x¶y", ""}, u'¶', "¶gate~¶¶\"x¶y\"¶"},
        {{}, u' ', ""},
    };
    for (const auto& [items, delimiter, text] : cases) {
        EXPECT_EQ(JoinDelimited(items, delimiter), text);
        EXPECT_EQ(SplitDelimited(text, delimiter), items);
    }
    // Runs of blanks and tabs make no empty items, and an unclosed quote reaches to the end.
    EXPECT_EQ(SplitDelimited(u" a \t b \"open ", u' '), QStringList({"a", "b", "open "}));
}

} // namespace
} // namespace zr
