/*
 * Tests service layers, which keep one selection each for a field. Layers are made through the
 * menu, selections are drawn in the image, and the grid of layers is clicked to see which
 * selection comes out. A save and a restart then check that the layers travel with the data set.
 * The second test puts two windows on one layer, so a change made in either has to show in the
 * other.
 */
#include "view2d/tests/view_fixture.h"

#include <QTableWidget>

namespace zr::view2d {
namespace {

using enum TSelectionType;

const TSelPoints Corners{{10, 10}, {40, 30}};

class Layers : public TViewFixture {
protected:
    void NewLayer(const QString& name)
    {
        // The answer is prepared first, because the menu command asks for the name while it runs.
        ExpectInput(name);
        Trigger("View/Service layers/New");
    }

    QTableWidget& Grid() { return Find<QTableWidget>("sgrLayers"); }
    void ClickCell(int row, int column)
    {
        // The frame has to be shown and laid out before a cell has a rectangle to click in.
        Host().ViewPropertyFrames()->Show("View2D");
        test::Settle();
        test::Click(*Grid().viewport(), Grid().visualItemRect(Grid().item(row, column)).center());
    }
};

TEST_F(Layers, KeepSelectionsInTheDataSet)
{
    IZRDataField* field = Open();
    Select(Rect, Corners);
    // The first layer takes over the selection that is already there, while the next one starts
    // with none.
    NewLayer("Grain");
    EXPECT_EQ(Nodes(), Corners);
    NewLayer("Step");
    EXPECT_EQ(View().GetSelection(), None);
    Press("SelectLineBtn");
    DragTo({5, 6}, {70, 80});

    // Row 1 is Step. A click in column 1 takes the layer out of view, so Grain's rectangle
    // appears, and without Grain nothing is left.
    ClickCell(1, 1);
    EXPECT_EQ(View().GetSelection(), Rect);
    ClickCell(0, 1);
    EXPECT_EQ(View().GetSelection(), None);

    ASSERT_TRUE(Host().SaveDataSet(field->GetDataSet(), Path("scan.vrx")));
    Restart();
    const IZRDataSet* reopened = Host().OpenFile(Path("scan.vrx"));
    Trigger("View/Service layers/1: Grain");
    EXPECT_EQ(Nodes(), Corners);
    // Column 2 picks the layer of the row, here Step with its line.
    ClickCell(1, 2);
    EXPECT_EQ(Nodes(), TSelPoints({{5, 6}, {70, 80}}));
    EXPECT_FALSE(MenuItem("View/Service layers/Active/1: Grain").isChecked());
    EXPECT_FALSE(reopened->IsModified());
}

TEST_F(Layers, WindowsThatShareALayerFollowItsKindAndItsEnd)
{
    IZRDataField* field = Open();
    TForm& first = ActiveWindow();
    Select(Rect, Corners);
    NewLayer("Grain");
    Views().CreateView(field);
    Trigger("View/Service layers/1: Grain");
    Press("SelectLineXBtn");
    TForm& second = ActiveWindow();
    Activate(first);
    EXPECT_EQ(View().GetSelection(), LineX);

    // Refused, the deletion leaves the row in place.
    ExpectMessage("'1: Grain'", QMessageBox::No);
    Press("sbtLayersDel");
    EXPECT_EQ(Grid().rowCount(), 1);
    ExpectMessage("all layers", QMessageBox::Yes);
    Press("sbtLayersDelAll");
    EXPECT_EQ(Grid().rowCount(), 0);

    Activate(second);
    EXPECT_EQ(View().GetSelection(), None);
    Press("SelectPointBtn");
    ClickAt({3, 4});
    EXPECT_EQ(Nodes(), TSelPoints({{3, 4}}));
}

} // namespace
} // namespace zr::view2d
