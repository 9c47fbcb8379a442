/*
 * Drives the histogram window through its menus, edits and buttons and checks the fields, files
 * and figures that come out. The fixture starts the test bed with the modules it needs; a test
 * then adds a field and calls Open, which runs the command on it.
 */
#include "tests/support/test_bed.h"
#include "tests/support/view_selection.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zr::histogram {
namespace {

using namespace test;

struct HistogramWindow : testing::Test, TTestBed {
    HistogramWindow() : TTestBed({"zrhstgrm", "zrv2d"}) {}

    // Returns whichever window is active after the command, so the field has to be added first.
    TForm& Open()
    {
        Trigger("View/Histogram");
        return ActiveWindow();
    }
    void Set(const QString& edit, const QString& text) { Enter(Find<QLineEdit>(edit), text); }

    // The height equals the column, so the default matrix runs from 0 to 31.
    static constexpr auto Ramp = [](int x, int) { return 1.0 * x; };
};

TEST_F(HistogramWindow, SavesTheHeightsCutAtTheMarkersInEitherOrder)
{
    IZRDataField* source = AddMatrix({.Height = Ramp});
    TForm& window = Open();
    Trigger("Histogram/Properties");
    // M1 is put above M2 so that the cut between the markers has to sort them.
    Set("EDHDMarkerPos1", "20");
    Set("EDHDMarkerPos2", "5");

    // Heights outside the kept range are moved to its nearer limit: with Z>M1, column 3 becomes 20
    // and column 25 stays 25.
    const std::pair<const char*, TRange> cuts[] = {
        {"Save Z>M1", {20, 31}}, {"Save Z<M1", {0, 20}}, {"Save M1<Z<M2", {5, 20}}};
    for (const auto& [command, kept] : cuts) {
        // Returns to the histogram window for each command, whatever window the save before it
        // left active.
        Activate(window);
        Trigger(QString("Histogram/") + command);
        ExpectHeights(
            source->GetDataSet()->ListFields().back(),
            [kept](int x, int) { return std::clamp<double>(x, kept.Min, kept.Max); }, 0);
    }
    // The cuts went into new fields, and the source keeps its heights.
    ExpectHeights(source, Ramp, 0);
}

TEST_F(HistogramWindow, ExportsWithTheChosenBarsAndKeepsThemAsDefault)
{
    AddMatrix({.Height = Ramp});
    Open();
    Trigger("Histogram/Properties");
    Set("EDHDNumberOfBars", "4");
    Click(Find<QPushButton>("BBSetAsDefault"));
    Host().ActiveDataField()->GetDataSet()->SetModified(false);
    Restart();

    AddMatrix({.Height = Ramp});
    Open();
    ExpectFile(Path("bars.txt"), 2);
    Find<QAction>("SaveView").trigger();

    // Four bars over 0 to 31 are 7.75 high. The last begins at 23.25 and holds 8 of 32 columns,
    // 25%, and the same 0.25 as its bearing ratio. The default of 100 bars would give another
    // line, so the saved 4 was loaded after the restart.
    EXPECT_TRUE(ReadText(Path("bars.txt")).contains("\n 23.25       25       0.25   \n***"))
        << ReadText(Path("bars.txt"));
}

TEST_F(HistogramWindow, ATableCannotBeCutAndThePageOutlivesItsWindow)
{
    AddTable("Section", {{"L", "nm", {0, 1, 2}}, {"Z", "nm", {0, 1, 0}}});
    TForm& window = Open();
    Trigger("Histogram/Properties");
    EXPECT_FALSE(MenuItem("Histogram/Save M1<Z<M2").isEnabled());

    Close(window);
    // The page is still open without a window to act on; the entry must not bring one back.
    Set("EDHDMarkerPos1", "1");

    EXPECT_TRUE(Windows().empty());
}

TEST_F(HistogramWindow, AnalysesTheSelectedRectangleAndShowsItsFigures)
{
    // The corners are given from the far one to the near one and between cells; columns 10 to 20
    // are selected.
    SelectInView(*this, AddMatrix({.Height = Ramp}), TSelectionType::Rect, {{20.9, 9}, {10.5, 2}});
    const TForm& window = Open();
    Settle();

    // Markers start at 0 clamped to the range, here its lowest height, 10. The step is 10 / 100
    // bars.
    EXPECT_EQ(Find<QLineEdit>("EDHDMarkerPos1").text(), "10.000");
    EXPECT_EQ(Find<QLineEdit>("EDHDStep").text(), "0.100");
    for (const char* name : {"IMInfoHD", "IMInfoOD", "IMInfoTD"})
        EXPECT_TRUE(window.rect().contains(Find<QWidget>(name, &window).geometry())) << name;
}

} // namespace
} // namespace zr::histogram
