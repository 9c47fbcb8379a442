/*
 * Drives the leveling commands through the menu and a toolbar button, on a tilted plane with a
 * step that the selections avoid, and checks the fields that come out.
 */
#include "tests/support/busy_watch.h"
#include "tests/support/view_selection.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zr::test {
namespace {

class LevelingCommands : public testing::Test, protected TTestBed {
protected:
    LevelingCommands() : TTestBed({"zrleveling", "zrv2d"}) {}

    static double Bump(int x, int) { return x > 20 ? 50 : 0; }
    static double Height(int x, int y) { return 100 + x + 2 * y + Bump(x, y); }

    IZRDataField* Source = AddMatrix({.Height = Height, .DataType = dt2us});
};

TEST_F(LevelingCommands, ARectangleOffersBothWaysToUseIt)
{
    // Truncated and ordered, these corners span columns 3 to 12 and rows 4 to 9, clear of the step
    // beyond column 20. Subtracting the plane fitted there therefore leaves just Bump.
    const TSelPoints corners{{12.5, 9}, {3, 4.9}};
    SelectInView(*this, Source, TSelectionType::Rect, corners);
    EXPECT_FALSE(MenuItem("Process/Leveling/Line on X-direction").menu());
    Trigger("Process/Leveling/Plane/Based on selection");
    EXPECT_EQ(Host().ActiveDataField()->GetName(), "Leveling Plane by rect");
    ExpectHeights(Host().ActiveDataField(), Bump, 1e-4);

    // The result's view has no rectangle.
    EXPECT_FALSE(MenuItem("Process/Leveling/Plane").menu());

    // Selected again because the result's view has become the active one.
    SelectInView(*this, Source, TSelectionType::Rect, corners);
    Trigger("Process/Leveling/Plane/Inside selection");
    ExpectHeights(
        Host().ActiveDataField(),
        [](int x, int y) {
            // Height(3, 4) is 100 + 3 + 8 = 111, which the whole rectangle takes on.
            return TRect{3, 4, 12, 9}.Contains(x, y) ? Height(3, 4) : Height(x, y);
        },
        1e-4);
}

TEST_F(LevelingCommands, ShowsProgressWhileItFitsAndTheWaitCursorWhileTheResultOpens)
{
    Service<IView2DServiceObject>().ShowView(Source);
    Settle();
    // Made after the source view has settled, so that only the result's window is counted.
    const TBusyWatch watch("FView2D");
    Trigger("Process/Leveling/Plane");
    ASSERT_NE(Host().ActiveDataField(), Source);
    EXPECT_TRUE(watch.ProgressShown);
    EXPECT_EQ(watch.WindowsShown, 1);
    EXPECT_EQ(watch.WindowsShownWaiting, 1);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(LevelingCommands, ThreePointsFixThePlaneAndAnIslandDisablesIt)
{
    auto& plane = Find<QToolButton>("LevelingPlaneBtn");
    SelectInView(*this, Source, TSelectionType::Point, {{1, 1}, {5, 5}, {9, 9}});
    Click(plane);
    // The three points lie on one line and fix no plane, so no result joins the source field.
    EXPECT_EQ(Source->GetDataSet()->ListFields().size(), 1U);

    SelectInView(*this, Source, TSelectionType::Point, {{1, 1}, {15, 5}, {9, 29}});
    Click(plane);
    ExpectHeights(Host().ActiveDataField(), Bump, 1e-4);

    SelectInView(*this, Source, TSelectionType::IslandHi, {{25, 5}});
    EXPECT_FALSE(plane.isEnabled());
}

} // namespace
} // namespace zr::test
