/*
 * Drives selections as a user does, with buttons, mouse, node grid and clipboard, and reads them
 * back through the view, the report and the pixels of the image. Positions are in samples, and at
 * the default size one sample is one pixel. Many steps build on the nodes the step before has
 * left, so their order matters.
 */
#include "platform/widgets/edit.h"
#include "view2d/tests/view_fixture.h"

#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>

namespace zr::view2d {
namespace {

using enum TSelectionType;
using enum TSelChangeState;
using testing::ElementsAre;
using testing::HasSubstr;

struct TListener {
    void Changed(TSelectionType, const TSelPoints*, TSelChangeState state)
    {
        // Runs of Dragging are kept as one entry, because the number of mouse moves in a drag is
        // of no interest.
        if (States.empty() || state != Dragging || States.back() != Dragging)
            States.push_back(state);
    }
    void Paint(QPainter& painter, const QRect& area) { painter.fillRect(area, Qt::cyan); }

    std::vector<TSelChangeState> States;
};

class Selection : public TViewFixture {};

TEST_F(Selection, MouseDrawsAndEditsEachShape)
{
    Open();
    Press("SelectCurveBtn");
    DragTo({10, 10}, {50, 10});
    ClickAt({50, 60});
    // The press is 2 pixels from the node at (50, 10), near enough to take hold of it, and the
    // node then goes to where the mouse is released.
    DragTo({52, 10}, {70, 20});
    EXPECT_EQ(Nodes(), TSelPoints({{10, 10}, {70, 20}, {50, 60}}));

    // A change of kind keeps the nodes. Shift and a click remove one, and a plain click on free
    // ground adds one at the end.
    Press("SelectPointBtn");
    ClickAt({10, 10}, Qt::ShiftModifier);
    ClickAt({5, 5});
    EXPECT_EQ(Nodes(), TSelPoints({{70, 20}, {50, 60}, {5, 5}}));

    // A line keeps the first two of the three nodes.
    Press("SelectLineBtn");
    DragTo({70, 20}, {80, 30});
    EXPECT_EQ(Nodes(), TSelPoints({{80, 30}, {50, 60}}));

    Press("SelectRectBtn");
    DragTo({10, 10}, {20, 30});
    // The corner (20, 10) is not a node itself, but can be dragged all the same. The opposite
    // corner (10, 30) stays, so the area is 30 * 25 = 750.
    DragTo({20, 10}, {40, 5});
    EXPECT_EQ(Nodes(), TSelPoints({{10, 30}, {40, 5}}));
    EXPECT_THAT(Report(), HasSubstr("Nominal area: 750.000"));

    Press("SelectLineXBtn");
    // The line has taken row 30 from the first node. A click 2 pixels away only takes hold of it,
    // while the one at 90 moves it.
    ClickAt({100, 32});
    EXPECT_EQ(Nodes()[0].y, 30);
    ClickAt({100, 90});
    // Pressed again, the button turns the line to the other direction, and it comes back to that
    // direction after None. The node keeps row 90 while the click sets the column.
    Press("SelectLineXBtn");
    ClickAt({120, 7});
    EXPECT_EQ(View().GetSelection(), LineY);
    EXPECT_EQ(Nodes(), TSelPoints({{120, 90}}));
    Press("SelectNoneBtn");
    Press("SelectLineXBtn");
    EXPECT_EQ(View().GetSelection(), LineY);
    // The row is held to the last one of the 200.
    Select(LineX, {{0, 205}});
    EXPECT_EQ(Nodes()[0].y, 199);
}

TEST_F(Selection, ClearLeavesNoSelection)
{
    Open();
    const struct {
        const char* Button;
        TSelectionType After;
    } cases[] = {{"SelectRectBtn", None}, {"SelectLineBtn", None}, {"SelectLineXBtn", None}, {"SelectCurveBtn", Curve}};
    // Clearing returns to None, except for a curve, which stays chosen so that a new one can be
    // drawn.
    for (const auto& [button, after] : cases) {
        Press(button);
        DragTo({10, 10}, {20, 30});
        Press("LBNodesClear");
        EXPECT_EQ(View().GetSelection(), after) << button;
        EXPECT_EQ(Nodes(), TSelPoints()) << button;
        EXPECT_EQ(Find<QToolButton>(after == None ? "SelectNoneBtn" : button).isChecked(), true) << button;
    }
}

TEST_F(Selection, NodesReplacedDuringADragAreLeftAlone)
{
    Open();
    Select(Point, {{10, 10}, {20, 20}});
    test::MousePress(Image(), At({20, 20}));
    // The press has taken hold of the second node, which no longer exists after this, so the rest
    // of the drag must not touch the new list.
    Select(Point, {{5, 5}});
    test::MouseMove(Image(), At({30, 30}), Qt::LeftButton);
    test::MouseRelease(Image(), At({30, 30}));
    EXPECT_EQ(Nodes(), TSelPoints({{5, 5}}));
}

TEST_F(Selection, HandlersFollowTheirKindUntilTheFieldGoes)
{
    TListener ofRect;
    TListener ofLine;
    IZRDataField* field = Open();
    View().SetChangeHandler(Rect, TSelChangeEvent::Bind<&TListener::Changed>(&ofRect));
    View().SetChangeHandler(Line, TSelChangeEvent::Bind<&TListener::Changed>(&ofLine));
    const auto paint = TSelPaintEvent::Bind<&TListener::Paint>(&ofRect);
    // The same handler is taken once, and a second registration is refused.
    EXPECT_TRUE(View().PaintHandler(Rect, true, paint));
    EXPECT_FALSE(View().PaintHandler(Rect, true, paint));
    EXPECT_NE(ColorAt({100, 100}), clAqua);

    Press("SelectRectBtn");
    DragTo({10, 10}, {20, 30});
    EXPECT_EQ(ColorAt({100, 100}), clAqua);
    Host().DataSets()->DeleteField(field);
    // The first Final comes from the button and the second from the end of the drag. The line's
    // listener hears nothing but the end of the view.
    EXPECT_THAT(ofRect.States, ElementsAre(Final, Dragging, Final, ViewDestroyed));
    EXPECT_THAT(ofLine.States, ElementsAre(ViewDestroyed));
    EXPECT_FALSE(Find<QToolButton>("SelectRectBtn").isEnabled());
    EXPECT_FALSE(Find<QWidget>("F2DSettings").isEnabled());
}

TEST_F(Selection, RegionsMaskTheImageAndFollowThePage)
{
    // Two ridges on a floor that is above the lowest sample.
    Open({300, 200, [](int x, int y) { return x + y == 0 ? 0 : x / 60 % 2 == 1 ? 8 + x / 120 : 5; }});
    const TColor floor = ColorAt({10, 50});
    Press("SelectIslandBtn");
    // The ridge in columns 60 to 119 is 8 high and the one in 180 to 239 is 9. The floor parts
    // them, so the second is masked although it is higher.
    ClickAt({70, 50});
    EXPECT_EQ(ColorAt({100, 9}), clWhite);
    EXPECT_EQ(ColorAt({200, 9}), clBlack);
    Press("SBInvertSelection");
    EXPECT_THAT(Report(), HasSubstr("Valleys"));
    EXPECT_NE(ColorAt({100, 9}), ColorAt({200, 9}));
    // Still inverted, the click takes what lies at or below 9. That is the whole matrix, so the
    // floor has its first colour again.
    ClickAt({200, 9});
    EXPECT_EQ(ColorAt({10, 50}), floor);

    Press("SelectIsolineBtn");
    auto& level = Find<TGQEdit>("EDIsolineLevel");
    // Only the ridge of height 9 passes 8.5. A click on the other one brings the level down to 8,
    // and both count.
    level.SetValue(8.5);
    EXPECT_THAT(Report(), HasSubstr("Tops\nZ: 8.500 nm\nCount: 1"));
    ClickAt({70, 50});
    EXPECT_EQ(level.GetValue(), 8);
    EXPECT_THAT(Report(), HasSubstr("Count: 2"));
}

TEST_F(Selection, ClosedCurveKeepsItsNodesThroughGridAndClipboard)
{
    Open();
    Select(Curve, {{1.5, 0}, {50, 0}, {50, 50}});
    Press("CBClosedCurve");
    auto& grid = Find<QTableWidget>("SGNodes", &Find<QWidget>("GBNodes"));
    // Closing the curve adds the first node again as row 3. Column 2 is Y from the bottom, so
    // matrix row 0 reads 199.
    EXPECT_EQ(grid.item(3, 2)->text(), "199");
    grid.editItem(grid.item(0, 2));
    // 190 from the bottom is matrix row 199 - 190 = 9, and the repeated node at the end has to
    // move along.
    test::Enter(*grid.findChild<QLineEdit*>(), "190");
    test::Settle();
    // The row alone moves, to the sample's centre; the block keeps whole indices.
    EXPECT_EQ(Nodes(), (TSelPoints{{1.5, 9.5}, {50, 0}, {50, 50}, {1.5, 9.5}}));

    Press("LBCopyTable");
    Press("SelectRectBtn");
    // The block brings its own kind, so the curve replaces the rectangle just chosen.
    Press("LBPasteTable");
    EXPECT_EQ(Nodes(), (TSelPoints{{1, 9}, {50, 0}, {50, 50}, {1, 9}}));
}

TEST_F(Selection, PastedSeedGrowsOnlyInsideTheMatrix)
{
    Open();
    Press("SelectIslandBtn");
    ClickAt({250, 100});
    Press("LBCopyTable");
    // The narrower matrix still holds sample (250, 100), so the island grows again from there. In
    // the matrix of 20 by 20 the seed is outside, and no selection is left.
    Open({260, 200});
    Press("LBPasteTable");
    EXPECT_THAT(Report(), HasSubstr("Tops\nZ: 450.000 nm"));
    Open({20, 20});
    Press("LBPasteTable");
    EXPECT_EQ(View().GetSelection(), None);

    // 40000 does not fit the 16-bit words of the block, so the user gets a message.
    Select(Point, {{40000, 1}});
    ExpectMessage("too large");
    Press("LBCopyTable");
}

} // namespace
} // namespace zr::view2d
