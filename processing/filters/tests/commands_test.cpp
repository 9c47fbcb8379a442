/*
 * Runs the two filter commands as a user would, through menu, dialog, view selection and parameter
 * strings, and checks the resulting heights, description and protocol. Each test starts from the
 * fixture's small matrix, and dialog handlers are set up before the trigger that opens the dialog.
 */
#include "api/protocol.h"
#include "tests/support/test_bed.h"
#include "tests/support/view_selection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zr::test {
namespace {

class FilterCommands : public testing::Test, protected TTestBed {
protected:
    FilterCommands() : TTestBed({"zrfltqb", "zrprot", "zrv2d"}) {}

    // Flat at 7 but for two spikes of 900 in row 4, at columns 2 and 8. They lie six columns
    // apart, so no window of up to 5 columns holds both.
    IZRDataField* Source = AddMatrix({12, 9, [](int x, int y) { return y == 4 && x % 6 == 2 ? 900 : 7; }, dt2us});
};

TEST_F(FilterCommands, DialogRunsAndRecordsTheSource)
{
    ExpectDialog([this](QDialog& dialog) {
        EXPECT_FALSE(Find<QLineEdit>("EDNumSign", &dialog).isEnabled());
        Find<QLineEdit>("EDX", &dialog).selectAll();
        Find<QLineEdit>("EDX", &dialog).insert("5");
        Click(Find<QPushButton>("BBOK", &dialog));
    });
    Trigger("Functions/Filters/Medium filter");

    // A 5x3 window has at most one spike among its values, so every median is 7, at the borders
    // too.
    IZRDataField* result = Host().ActiveDataField();
    EXPECT_EQ(result->GetDescription(), "Medium filter 5x3");
    ExpectHeights(
        result, [](int, int) { return 7; }, 0);
    EXPECT_EQ(TPZRMatrixData(Source)->GetValue(2, 4), 900);
    EXPECT_EQ(Service<IProtocol>().GetProtocol(Source->GetDataSet()),
              QStringList("zrfltqb~/fx=5 /fy=3 DataField=Topography"));
}

TEST_F(FilterCommands, RefusedRunLeavesNothingAndARectangleIsClamped)
{
    // A zero width, a word for a number and a negative count must each be refused before a field
    // or a protocol entry appears.
    for (const char* refused : {"/fx=0", "/FY=three", "/ns=-1"})
        EXPECT_FALSE(Host().RunFunction("Filter: Pulse", refused)) << refused;
    EXPECT_EQ(Source->GetDataSet()->ListFields().size(), 1U);
    EXPECT_EQ(Service<IProtocol>().GetProtocol(Source->GetDataSet()), std::nullopt);

    // The corners arrive out of order and outside the 12 by 9 matrix: 99 is clamped to row 8 and
    // -4 to column 0. Only the spike at column 2 is inside, so the one at column 8 stays.
    ASSERT_TRUE(Host().RunFunction("Filter: Pulse", "/r=5;99;-4;0"));
    EXPECT_EQ(Host().ActiveDataField()->GetDescription(),
              "Pulse filter 3x3 inside rect (0;0 - 5;8) from the top, (0;8 - 5;0) from the bottom");
    ExpectHeights(
        Host().ActiveDataField(), [](int x, int y) { return x == 8 && y == 4 ? 900 : 7; }, 0);
}

TEST_F(FilterCommands, TheViewsRectangleConfinesTheRun)
{
    // The drag runs from right to left, and the fractions are dropped: 5.9 becomes column 5 and
    // 6.5 row 6.
    SelectInView(*this, Source, TSelectionType::Rect, {{11, 6.5}, {5.9, 1}});
    ExpectDialog([](QDialog& dialog) { dialog.accept(); });
    Trigger("Functions/Filters/Pulse filter");

    // Rows 1 to 6 from the top are rows 7 to 2 from the bottom.
    EXPECT_EQ(Host().ActiveDataField()->GetDescription(),
              "Pulse filter 3x3 inside rect (5;1 - 11;6) from the top, (5;7 - 11;2) from the bottom");
    ExpectHeights(
        Host().ActiveDataField(), [](int x, int y) { return x == 2 && y == 4 ? 900 : 7; }, 0);
}

TEST_F(FilterCommands, AGapDoesNotPullItsNeighboursDown)
{
    // Rows 6 to 8 are gaps, and row 5 has them in its windows. Its 70 must survive, and the gaps
    // must stay gaps. Row 0 is out of reach of the windows in the rectangle, which starts at row
    // 3.
    const auto height = [](int, int y) { return y > 5 ? qQNaN() : y > 0 ? 70 : -900; };
    for (const char* filter : {"Filter: Pulse", "Filter: Medium"}) {
        AddMatrix({12, 9, height});
        ASSERT_TRUE(Host().RunFunction(filter, "/r=0;3;11;8"));
        ExpectHeights(Host().ActiveDataField(), height, 0);
    }
}

TEST_F(FilterCommands, RecommendedCountFollowsTheWindowTyped)
{
    ExpectDialog([this](QDialog& dialog) {
        const QLabel& hint = Find<QLabel>("LBNumSign", &dialog);
        EXPECT_EQ(hint.text(), "Number significant counting out - (recommended: 3*3 - 2 = 7)");
        Find<QLineEdit>("EDX", &dialog).selectAll();
        Find<QLineEdit>("EDX", &dialog).insert("5");
        EXPECT_EQ(hint.text(), "Number significant counting out - (recommended: 5*3 - 2 = 13)");
        // The arrow raises the height from 3 to 4, so the hint has to follow the buttons as well
        // as typing.
        Click(Find<QAbstractButton>("Up", &Find<QWidget>("SPY", &dialog)));
        EXPECT_EQ(hint.text(), "Number significant counting out - (recommended: 5*4 - 2 = 18)");
        dialog.reject();
    });
    Trigger("Functions/Filters/Pulse filter");
}

} // namespace
} // namespace zr::test
