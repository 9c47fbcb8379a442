/*
 * Checks the profile window on tables, whose columns become lines, without a 2D view. Most tests
 * open the same five-sample curve, drive the window by key, mouse or page control, and read the
 * result back from the chart, the report, the statistics text or a file. Steps build on the state
 * left by earlier ones, such as marker positions and the current line, so their order matters. The
 * last tests cover stored defaults, the life of a window beside its data set, and columns that are
 * empty or hold odd numbers.
 */
#include "crosssection/tests/window_fixture.h"
#include "platform/system/ini_file.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/edit.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

namespace zr::test {
namespace {

using testing::ElementsAre;

class TableWindow : public TProfileBed {
protected:
    TableWindow() : TProfileBed({"zrcs"}) {}

    /// Shown as 0 to 4 µm and 0 to 6 µm.
    IZRDataField* AddCurve()
    {
        // In µm the heights average 2.8 and their straight fit is 0.8 + x; tests below rely on
        // both figures.
        return AddTable("Curve", {{"Z", "nm", {0, 1000, 2000, 3000, 4000}},
                                  {"Height", "nm", {0, 1000, 6000, 3000, 4000}},
                                  {"Phase", "°", {10, 20, 30, 40, 50}}});
    }

    void Show(IZRDataField* table)
    {
        Service<IView1DServiceObject>().ShowTable(table);
        Host().ViewPropertyFrames()->Show("CrossSection");
        Settle();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&ActiveWindow(), key, modifiers); }
    // Buttons are 11 pixels high and end 2 pixels above the bottom margin, so 8 pixels above the
    // margin is their middle row.
    QPoint Button(int x) { return {x, Chart().height() - Chart().Margins().bottom() - 8}; }
};

TEST_F(TableWindow, MarkersMeasureInTheUnitsShown)
{
    Show(AddCurve());
    EXPECT_EQ(ActiveWindow().windowTitle(), "scan: Curve - Profile");
    EXPECT_EQ(Chart().BottomAxis().Title(), "Z, µm");

    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    // Marker a went from 0 to 1 and marker b from 4 back to 2, so dx is 1 and dz is 6 - 1 = 5.
    EXPECT_THAT(Report().mid(0, 5),
                ElementsAre("File: scan: Curve",
                            "Markers:", "Absolute values: [a]-> x=1.0µm;  z(1)=1.0µm;    [b]-> x=2.0µm;  z(1)=6.0µm;",
                            "Difference between markers: dx=1.0µm; dz(1)=5.0µm;",
                            "Difference between first two lines: x[a]=1.0µm, dz[a]=0.0µm;   x[b]=2.0µm, dz[b]=0.0µm"));

    const QPoint bottomInfoLine(10, Chart().height() - 8);
    QHelpEvent help(QEvent::ToolTip, bottomInfoLine, Chart().mapToGlobal(bottomInfoLine));
    QApplication::sendEvent(&Chart(), &help);
    EXPECT_TRUE(QToolTip::text().contains("Difference between first two lines: x[a]=1.0µm, dz[a]=0.0µm;   x[b]=2.0µm"))
        << QToolTip::text();

    // The drag takes hold of marker b at 2 and leaves it on sample 3. The first mean covers the
    // whole line, 14 / 5 = 2.8; the second covers the samples from marker a to marker b, (1 + 6 +
    // 3) / 3 = 3.333.
    Drag(Chart(), Above(2), Above(3.5));
    EXPECT_TRUE(Statistics().contains("Zmean: 2.800 : 3.333 µm")) << Statistics();
    EXPECT_EQ(Host().MainWindow()->statusBar()->currentMessage(), "#3: x:3.000µm z:3.000µm");
}

TEST_F(TableWindow, HeldButtonRepeatsAndMirrorButtonFlipsTheLine)
{
    Show(AddCurve());
    // x = 60 lies in the button that starts at 5 + 3 * 16 = 53 and moves marker a right. The press
    // itself makes the first step; holding it runs the marker on to the last sample at 4.
    MousePress(Chart(), Button(60));
    EXPECT_TRUE(Report()[2].contains("[a]-> x=1.0µm"));
    EXPECT_TRUE(WaitFor([this] { return Report()[2].contains("[a]-> x=4.0µm"); }));
    MouseRelease(Chart(), Button(60));

    // The left-to-right mirror button begins 111 pixels from the right side and is 15 wide, so 104
    // hits its middle. The last height, 4, then comes first.
    Click(Chart(), Button(Chart().width() - 104));
    EXPECT_EQ(Chart().Series(0).Points().front(), (TDPoint{0, 4}));
}

TEST_F(TableWindow, LabelsAreAddedDeletedAndDroppedByZooming)
{
    Show(AddCurve());
    Press(Qt::Key_Space);
    Click(Chart(), Above(1), Qt::ShiftModifier);
    Click(Chart(), Above(3), Qt::ShiftModifier);
    EXPECT_TRUE(Statistics().endsWith("LABELS\nCurve:\n0: x=0.0µm z=0.0µm\n1: x=1.0µm z=1.0µm\n2: x=3.0µm z=3.0µm"))
        << Statistics();

    Chart().SaveToBitmap();
    const QPoint box = Chart().ValueToPixel({1, 1}) + QPoint(20, -20);
    Drag(Chart(), box, box + QPoint(0, -60));
    Chart().SaveToBitmap();
    // A click with Shift on a label removes it, here the one of x = 1, found where the drag has
    // left it.
    Click(Chart(), box + QPoint(0, -60), Qt::ShiftModifier);
    // Zooming to 0.5 to 3.5 drops the label at 0. The one at x = 3 remains and is numbered from 0
    // again.
    Drag(Chart(), Above(0.5), Above(3.5) + QPoint(0, 150), Qt::ControlModifier);
    EXPECT_TRUE(Statistics().endsWith("Curve:\n0: x=3.0µm z=3.0µm")) << Statistics();
}

TEST_F(TableWindow, DraggedMidlineIsTheTiltThatIsRemoved)
{
    Show(AddCurve());
    Click(Control("CBShowMiddleLine"));
    // The fit is 0.8 + x. Its left end stays.
    Drag(Chart(), Chart().ValueToPixel({3.5, 4.3}), Chart().ValueToPixel({3.5, 2.55}));
    // Pulling the line down to 2.55 at x = 3.5 gives it the slope (2.55 - 0.8) / 3.5 = 0.5.
    EXPECT_NEAR(Chart().Series(1).Points().front().y, 0.8, 1e-9);
    Click(Control("CBEliminateTilt"));
    // The slope is removed but not the offset: 4 - 0.5 * 4 = 2. The wide tolerance leaves room for
    // the drag's rounding to pixels.
    EXPECT_NEAR(Chart().Series(0).Points().back().y, 2, 0.05);

    Trigger("Profile/Calculate midline");
    // The fitted slope of 1 is back, so the end becomes 4 - 1 * 4 = 0.
    EXPECT_NEAR(Chart().Series(0).Points().back().y, 0, 1e-9);
    Click(Control("CBEliminateParabolic"));
    EXPECT_FALSE(Control("CBEliminateTilt").isChecked());
}

TEST_F(TableWindow, SecondLineTakesAnotherColumnWithItsUnitAndIsExportedBesideTheFirst)
{
    Show(AddCurve());
    EXPECT_FALSE(Control("SBLineDel").isEnabled());
    Click(Control("SBLineAdd"));
    EXPECT_EQ(Control<QComboBox>("CBLines").currentText(), "Line 2");
    Choose("CBVertAxis", "Phase");
    Click(Control("RBR"));
    EXPECT_EQ(Chart().RightAxis().Title(), "Phase, °");
    // Z is scaled from nm to µm, while degrees stay as they are.
    EXPECT_EQ(Chart().Series(1).Points().back(), (TDPoint{4, 50}));
    EXPECT_TRUE(Report()[4].endsWith("dz[b]=-")) << "a height less a phase is no figure";
    // The file keeps the table's own units, nm, although the chart shows µm. Both lines share
    // column Z, which is written once.
    EXPECT_THAT(Export(2).mid(0, 3), ElementsAre("Z, nm\tHeight, nm\tPhase, °", "0\t0\t10", "1000\t1000\t20"));

    // Ctrl+Up goes to the next line, and from the second of two round to the first.
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Control<QComboBox>("CBVertAxis").currentText(), "Height");
    // Deletes the Height line. Phase remains on the right axis, so the left one has nothing to
    // show.
    Click(Control("SBLineDel"));
    EXPECT_FALSE(Chart().LeftAxis().IsVisible());
    // Column 1 of the active data field is now Phase, which starts at 10; in the source table it
    // is Height.
    EXPECT_EQ(TPTableData(Host().ActiveDataField()).GetData(1, 0), 10);
}

TEST_F(TableWindow, EditedNamesCountOnlyAfterOk)
{
    Show(AddCurve());
    const auto edit = [this](const QString& button) {
        // The handler has to be in place before the command opens the dialog. It captures `button`
        // by reference, so it must run before `edit` returns.
        ExpectDialog([&](QDialog& dialog) {
            auto& grid = Find<QTableWidget>("sgNames", &dialog);
            grid.item(0, 0)->setText("Force");
            grid.item(0, 2)->setText("mN");
            Click(Find<QPushButton>(button, &dialog));
        });
        Trigger("Profile/Edit names");
    };
    edit("btnCancel");
    EXPECT_EQ(Chart().LeftAxis().Title(), "Height, µm");
    edit("btnOK");
    EXPECT_EQ(Chart().LeftAxis().Title(), "Force, mN");
    // A new unit is only a new name: the value stays 4 and is not converted.
    EXPECT_EQ(Chart().Series(0).Points().back(), (TDPoint{4, 4}));
}

TEST_F(TableWindow, CalibrationFromFourLabelsGoesIntoTheChosenFile)
{
    Show(AddCurve());
    // The command first runs with 0, 1, 2 and 3 labels, where no dialog is expected. The loop
    // leaves labels at 1, 2, 3 and 4 µm.
    for (int label = 0; label < 4; ++label) {
        Trigger("Profile/Calculate correction");
        Press(Qt::Key_Right);
        Press(Qt::Key_Space);
    }
    const QString path = Path("Vantorquill.ini");
    // An unrelated entry, which must survive when the result is written into the same file.
    ASSERT_TRUE(WriteTextFile(path, {"[Other]", "kept=1"}));
    ExpectDialog([this](QDialog& dialog) {
        Enter(Find<TGQEdit>("EDC10", &dialog), "1.25");
        Click(Find<QPushButton>("btnOK", &dialog));
    });
    ExpectFile(path);
    Trigger("Profile/Calculate correction");

    const TIniFile file(path);
    EXPECT_NEAR(file.ReadFloat("Nonlinearity correction", "smpl_cubc01", 0), 1, 1e-9);
    EXPECT_EQ(file.ReadFloat("Nonlinearity correction", "smpl_cubc10", 0), 1.25);
    EXPECT_TRUE(file.ValueExists("Other", "kept"));
    EXPECT_TRUE(Statistics().endsWith("c10=1.250000E+00"));
}

TEST_F(TableWindow, DefaultsAndPreferencesOutliveTheProgram)
{
    Show(AddCurve());
    Enter(Control<TGQEdit>("EDThickness"), "3");
    Choose("CBSpline", "4th order");
    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Control<QComboBox>("CBSpline"), &wheel);
    EXPECT_EQ(Control<QComboBox>("CBSpline").currentText(), "4th order") << "the wheel scrolls the page";
    Click(Control("chbAxisGridB"));
    Click(Control("chbAxisAutoScaleB"));
    // Switching the automatic range off keeps the range on display, so the maximum is still 4.
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 4);
    Enter(Control<TGQEdit>("edAxisMaxB"), "8");
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 8);
    Click(Control("LBSetAsDefault"));

    IZRFrame& preferences = *Host().PreferencePages()->Find("CrossSection");
    preferences.SendEvent(ZRE_PAGE_SHOW);
    Find<QAbstractButton>("CBAbsoluteValues", preferences.GetControl()).click();
    preferences.SendEvent(ZRE_PAGE_APPLY);
    // Has to be read before the restart, from the window that still shows the absolute values.
    const int threeInfoLines = Chart().Margins().bottom();

    Restart();
    Show(AddCurve());
    EXPECT_EQ(Chart().Series(0).Width(), 3);
    EXPECT_EQ(Chart().Series(0).SplineOrder(), 4);
    EXPECT_TRUE(Chart().BottomAxis().IsGridVisible());
    EXPECT_EQ(Chart().BottomAxis().Maximum(), 4) << "the fixed range is not stored, and an empty one shows nothing";
    EXPECT_LT(Chart().Margins().bottom(), threeInfoLines);
}

TEST_F(TableWindow, OpensWithItsFileAndEndsWithItsDataSet)
{
    IZRDataSet* dataSet = AddMatrix()->GetDataSet();
    // The active field is a matrix, for which no profile window opens.
    Show(Host().ActiveDataField());
    EXPECT_TRUE(Windows().empty());

    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    TFieldPreviewRecord preview{.Field = AddTable("Ramp", {{"X", "", {0, 1}}, {"Y", "", {0, 1}}}, dataSet),
                                .Bitmap = &bitmap};
    Host().Objects()->Find("CmdProfile")->HandleEvent(ZRE_RENDER_PREVIEW, &preview, nullptr);
    EXPECT_TRUE(preview.Done);
    // The ramp rises to the right while pixel rows count downward: a quarter of the way along, at
    // x = 5, the line is at row 15.
    EXPECT_EQ(bitmap.pixelColor(5, 15), Qt::red);

    ASSERT_TRUE(Host().SaveDataSet(dataSet, Path("scan.vrx")));
    ASSERT_TRUE(Host().CloseDataSet(dataSet));
    dataSet = Host().OpenFile(Path("scan.vrx"));
    EXPECT_EQ(ActiveWindow().windowTitle(), "scan.vrx: Ramp - Profile");
    ASSERT_TRUE(Host().CloseDataSet(dataSet));
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Control("SBLineAdd").isEnabled());
    EXPECT_EQ(Statistics(), "");
}

TEST_F(TableWindow, OddTablesShowNoNanAndSurviveEveryOption)
{
    // No sample, one sample, zero width, no valid number, and a mix. The span from -3e38 to 3e38
    // is 6e38, more than a float can hold.
    const std::vector<double> columns[] = {{}, {1}, {2, 2, 2}, {NAN, NAN}, {1, INFINITY, NAN, -3e38, 3e38}};
    for (const std::vector<double>& values : columns) {
        Show(AddTable("Odd", {{"X", "nm", values}, {"Y", "nm", values}}));
        // The options are not reset between steps, so each is tried on top of those before it.
        for (const char* option : {"CBShowMiddleLine", "chkFitMarkersLine", "CBEliminateTilt", "CBEliminateParabolic",
                                   "CBNormalize", "CBShowLegend", "SBLineAdd", "CBDerivative"}) {
            Click(Control(option));
            Press(Qt::Key_Right);
            Press(Qt::Key_Space);
            Drag(Chart(), Chart().GraphRect().center(), Chart().GraphRect().topLeft());
            // The word "information" contains "inf" and would trip the check below.
            const QString text = Report().join('\n').remove("information");
            EXPECT_FALSE(text.contains("nan") || text.contains("inf")) << text;
        }
        EXPECT_FALSE(Export(2).isEmpty());
        Close(ActiveWindow());
    }
}

} // namespace
} // namespace zr::test
