/*
 * Checks a profile taken along a path through a matrix that a 2D view shows. The path passes in
 * both directions: a selection set in the view changes the curve, and a node typed into the
 * profile's table changes the view's selection. Further tests export a path with a corner and
 * close the windows in different orders. The fixture's constructor opens the 2D view, so a test
 * starts without a profile.
 */
#include "api/view2d.h"
#include "crosssection/tests/window_fixture.h"

#include <QTableWidget>
#include <QTest>

namespace zr::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PathWindow : public TProfileBed {
protected:
    PathWindow() : TProfileBed({"zrv2d", "zrcs"})
    {
        // The expected heights fit x + 2y in matrix rows, so a wrong sample shows at once: (1, 7)
        // gives 15 and (2, 2) gives 6.
        Field = AddMatrix({.Nx = 11, .Ny = 8, .Step = 2});
        AddMatrix({.Nx = 11, .Ny = 8, .Height = [](int x, int) { return -x; }, .Name = "Phase", .Step = 2},
                  Field->GetDataSet());
        Service<IView2DServiceObject>().ShowView(Field);
        ViewWindow = &ActiveWindow();
    }

    IView2D& View() { return dynamic_cast<IView2D&>(*Field->Objects().Find(IView2D::ObjectName)); }
    void Select(TSelectionType type, const TSelPoints& nodes) { View().SetSelection(type, &nodes); }

    TForm& OpenProfile()
    {
        // A profile opened earlier may be in front, so the 2D view is activated again before the
        // command.
        Activate(*ViewWindow);
        Trigger("View/Profile");
        Host().ViewPropertyFrames()->Show("CrossSection");
        Settle();
        return ActiveWindow();
    }

    IZRDataField* Field;
    TForm* ViewWindow;
};

TEST_F(PathWindow, StartsOnTheMiddleRowAndFollowsTheSelectionBothWays)
{
    OpenProfile();
    EXPECT_THAT(Report(), Contains("Selection nodes: [0;4] - [10;4]"));
    // Ten steps of 2 give the length 20. Row 4 in the report is matrix row 7 - 4 = 3, so the
    // height is 10 + 2 * 3 = 16.
    EXPECT_EQ(Chart().Series(0).Points().back(), (TDPoint{20, 16}));

    QTest::keyClick(&ActiveWindow(), Qt::Key_Space);
    Select(TSelectionType::Line, {{1, 0}, {1, 7}});
    EXPECT_EQ(Chart().Series(0).Points().back(), (TDPoint{14, 15}));
    EXPECT_TRUE(Statistics().endsWith("CS-Topography:")) << "the labels belonged to the earlier path";

    auto& grid = Control<QTableWidget>("SGNodes");
    grid.editItem(grid.item(1, 4));
    Enter(*grid.viewport()->findChild<QWidget*>(), "5");
    Settle();
    TSelPoints nodes;
    View().GetSelection(&nodes);
    // Y = 5 is row 2 of the 2D view's Y axis, which counts upward from matrix row 7; the node goes to its centre.
    EXPECT_THAT(nodes, ElementsAre(TDPoint{1, 0}, TDPoint{1, 5.5}));
    // The path now covers matrix rows 0 to 5, hence six samples instead of eight.
    EXPECT_EQ(Chart().Series(0).Count(), 6);
}

TEST_F(PathWindow, ExportsEverySampleOfAPolyline)
{
    Select(TSelectionType::Curve, {{0, 0}, {2, 0}, {2, 2}});
    OpenProfile();
    Click(Control("SBLineAdd"));
    Choose("CBDataField", "Phase");
    // Both legs share the corner (2, 0), which appears once: two legs of two steps give five rows.
    EXPECT_THAT(Export(2), ElementsAre("Length, nm\tCS-Topography, nm\tCS-Phase, nm", "0\t0\t0", "2\t1\t-1", "4\t2\t-2",
                                       "6\t4\t-2", "8\t6\t-2"));

    const QStringList allFields = Export(3);
    EXPECT_THAT(allFields, testing::IsSupersetOf({"Length, nm\tCS-Phase, nm", "8\t6", "8\t-2"}));
    EXPECT_EQ(Export(3), allFields);
    EXPECT_EQ(Field->GetDataSet()->ListFieldsOfKind(TFieldKind::Table).size(), 0U);
}

TEST_F(PathWindow, WindowsCloseInAnyOrder)
{
    Close(OpenProfile());
    EXPECT_FALSE(View().GetChangeHandler(TSelectionType::Line));

    TForm& replaced = OpenProfile();
    TForm& following = OpenProfile();
    Close(*ViewWindow);
    for (TForm* window : {&replaced, &following}) {
        Activate(*window);
        Click(Control("SBShowNodes"));
        EXPECT_EQ(Chart().Series(0).Count(), 11);
        Close(*window);
    }

    Service<IView2DServiceObject>().ShowView(Field);
    // The earlier window is closed, so the pointer has to be taken anew before OpenProfile
    // activates it.
    ViewWindow = &ActiveWindow();
    OpenProfile();
    OpenProfile();
    Host().DataSets()->DeleteField(Field);
    Settle();
    EXPECT_TRUE(Windows().empty());
}

} // namespace
} // namespace zr::test
