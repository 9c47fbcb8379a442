/*
 * Tests the smaller controls through the mouse and keys a user would use: the polar picker, the
 * grid of nodes, the colour button and the file dialog. Child widgets are found by object name, so
 * renaming one breaks its test. Modal dialogs block the call that opens them, so their script is
 * handed to TScriptedDialogs beforehand.
 */
#include "platform/widgets/color_button.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/nodes_grid.h"
#include "platform/widgets/polar_coordinates.h"
#include "platform/widgets/slider.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QColorDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(PolarCoordinates, TheKnobGivesTiltAndOrientationWhenLetGo)
{
    // The centre is (50, 50) and the tilt is the arc cosine of the distance from it over 45: for
    // (50, 73) that is acos(23 / 45), or 59 degrees. Farther out, as at (50, 0), the tilt stays 0.
    // The orientation runs anticlockwise from the right.
    const std::pair<QPoint, TPolarValues> cases[] = {
        {{95, 50}, {0, 0, 2}},    {{50, 0}, {0, 90, 2}},    {{0, 50}, {0, 180, 2}},
        {{50, 73}, {59, 270, 2}}, {{30, 70}, {51, 225, 2}}, {{50, 50}, {90, 90, 2}},
    };
    TFPolarCoordinates picker;
    auto& image = *picker.findChild<TGQImage*>("Image");
    for (const auto& [target, values] : cases) {
        const QSignalSpy changes(&picker, &TFPolarCoordinates::OnChange);
        // Brings the knob back to the centre, where the press below can take hold of it. The spy
        // is already listening, so this must not notify.
        picker.SetValues({90, 0, 2});
        test::MousePress(image, {52, 48});
        test::MouseMove(image, target, Qt::LeftButton);
        EXPECT_TRUE(changes.isEmpty());
        test::MouseRelease(image, target);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(picker.GetValues(), values) << values.Orientation;
        EXPECT_EQ(picker.findChild<TGQEdit*>("EDTeta")->GetValueInt(), values.Orientation);
    }
}

TEST(PolarCoordinates, EditsAndSliderChangeOnlyTheirOwnValue)
{
    TFPolarCoordinates picker;
    const QSignalSpy changes(&picker, &TFPolarCoordinates::OnChange);
    picker.SetValues({45, 225, 2.34F});
    test::Enter(*picker.findChild<TGQEdit*>("EDPhi"), "120");
    EXPECT_EQ(picker.GetValues(), (TPolarValues{120, 225, 2.34F}));
    QTest::keyClick(picker.SLDistance, Qt::Key_Up);
    // The key goes to the next whole tenth, from 2.34 to 2.4, rather than adding a tenth.
    EXPECT_EQ(picker.GetValues(), (TPolarValues{120, 225, 2.4F}));
    EXPECT_EQ(changes.count(), 2);
}

TEST(NodesGrid, TakesIndicesAndPositionsAndUndoesBadEntries)
{
    // Rows count upward from the last: the node on matrix row 20 reads row 79 and Y = 7.9 nm.
    TNodeAxes axes{.FactorX = 0.001, .FactorY = 1, .UnitX = "µm", .UnitY = "nm"};
    axes.Info.Nx = axes.Info.Ny = 100;
    axes.Info.X.Scale = 5000;
    axes.Info.Y.Scale = 0.1F;
    const TDPoint start{7.5, 20.6};

    using enum TNodesGrid::TColumn;
    // A sample is 5000 * 0.001 = 5 µm wide, so 12.5 µm falls into sample 2, whose centre is 2.5
    // and whose shown position is 10. A position beyond the end goes to the last sample, but an
    // index beyond it is refused. Y counts from below: 3 nm is index 30, matrix row 69. The
    // coordinate that was not edited keeps its fraction.
    const struct {
        int Column;
        const char* Typed;
        TDPoint Node;
        const char* Shown;
    } cases[] = {
        // A typed node lies at the centre of its sample.
        {PositionX, "12,5", {2.5, 20.6}, "10.000"},
        {PositionX, "9999", {99.5, 20.6}, "495.000"},
        {IndexX, "3", {3.5, 20.6}, "3"},
        {PositionY, "3", {7.5, 69.5}, "3.000"},
        {IndexY, "99", {7.5, 0.5}, "99"},
        {IndexX, "100", start, "7"},
        {IndexX, "x-7", start, "7"},
        {PositionY, ".", start, "7.900"},
    };
    TNodesGrid grid;
    // Plays the part of the grid's owner, which shows the edited nodes again. The text checked
    // below is thus made from the stored node and not left over from typing.
    QObject::connect(&grid, &TNodesGrid::NodesEdited, [&] { grid.ShowNodes(grid.Nodes(), axes); });
    grid.show();
    for (const auto& [column, typed, node, shown] : cases) {
        grid.ShowNodes({{0, 0}, start}, axes);
        const QSignalSpy edits(&grid, &TNodesGrid::NodesEdited);
        const QModelIndex cell = grid.model()->index(1, column);
        test::Click(*grid.viewport(), grid.visualRect(cell).center());
        ASSERT_TRUE(grid.indexWidget(cell)) << typed;
        test::Enter(*grid.indexWidget(cell), typed);
        // Lets pending events run before the node, the text and the signals are checked.
        test::Settle();
        EXPECT_EQ(grid.Nodes()[1], node) << typed;
        EXPECT_EQ(cell.data().toString(), shown);
        EXPECT_EQ(edits.count(), node == start ? 0 : 1) << typed;
    }
}

TEST(ColorButton, ReportsOnlyAnAcceptedChoice)
{
    TGQColorButton button;
    const QSignalSpy changes(&button, &TGQColorButton::Change);
    test::TScriptedDialogs dialogs;
    for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
        dialogs.ExpectDialog([=](QDialog& dialog) {
            // Red is picked in both rounds, so the first shows that a rejected dialog leaves the
            // button black. The cast to a reference throws if some other dialog opens.
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
            dialog.done(result);
        });
        test::Click(button);
        EXPECT_EQ(button.Color(), result == QDialog::Accepted ? clRed : clBlack);
    }
    EXPECT_EQ(changes.count(), 1);
}

// A large file's size and its date are read whole in the file dialog's detail view.
TEST(FileDialog, ShowsSizesAndDatesUncut)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("scan.vrx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(134'218'137));
    file.close();
    test::TScriptedDialogs dialogs;
    dialogs.ExpectDialog([&](QDialog& dialog) {
        auto& files = *dialog.findChild<QTreeView*>("treeView");
        dialog.resize(560, 420);
        // Holds as long as the view shows the file system model directly, with no proxy between;
        // the cast is not checked.
        const auto* model = static_cast<const QFileSystemModel*>(files.model());
        const QModelIndex name = model->index(file.fileName());
        // The model reads the folder in the background, so the size may be missing at first.
        // Column 1 is the size and column 3 the date.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model->data(name.siblingAtColumn(1)).toString().isEmpty(); }));
        QTest::qWait(50);
        for (const int column : {1, 3}) {
            const QString text = model->data(name.siblingAtColumn(column)).toString();
            EXPECT_GE(files.header()->sectionSize(column), files.fontMetrics().horizontalAdvance(text)) << text;
        }
        dialog.reject();
    });
    EXPECT_FALSE(AskOpenFile({"Open", "Vrx data set|*.vrx", file.fileName()}));
}

} // namespace
} // namespace zr
