/*
 * Drives the client's control panel through its widgets and menu items against a simulated
 * instrument and checks both ends: what the panel shows and which parameter values arrive. The
 * Panel fixture finds controls by object name and connects as master or as guest, and the tests
 * then type, click or drag as a user would. Answers come back asynchronously, so results are
 * polled with WaitFor or Reaches instead of being read straight after an action. Tests that count
 * messages read them from the panel's own net log, which has to be switched on before the traffic
 * of interest.
 */
#include "afmclient/link/settings.h"
#include "afmclient/tests/afm_bed.h"
#include "platform/widgets/chart.h"
#include "platform/widgets/slider.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace zr::afmclient {
namespace {

using test::Enter;
using test::WaitFor;

// SentLines reads the log memo's text and keeps the lines containing "S: ", so it sees a message
// only if the log was on when the message left.
class Panel : public testing::Test, public TServedBed {
protected:
    /// What the net log has seen leave.
    QStringList SentLines() { return Find<QPlainTextEdit>("NetLogMemo").toPlainText().split('\n').filter("S: "); }
};

TEST_F(Panel, ShowsTheInstrumentAtOnceAndEchoesNothing)
{
    EXPECT_FALSE(MenuItem("AFM/Task").isEnabled());
    Trigger("AFM/Show control panel");
    Find<QAction>("actShowLogEx").trigger();
    Trigger("AFM/Show control panel");
    EXPECT_FALSE(Find<QWidget>("tsControl").isEnabled());

    Connect();
    // The values arrive after Connect returns, so the load is polled first; a reading of 49% is
    // accepted as well as 50%.
    ASSERT_TRUE(WaitFor([&] { return Text("lblLoad") == "50%" || Text("lblLoad") == "49%"; }));
    const std::pair<const char*, const char*> shown[] = {
        {"edFbDelay", "26"},     {"edFbPropGain", "24"}, {"edtScanOptEndRsp", "40"},
        {"edDrvNumSteps", "40"}, {"edIdleSc", "0"},
    };
    for (const auto& [control, text] : shown)
        EXPECT_EQ(Text(control), text) << control;
    EXPECT_EQ(Find<TGQSlider>("sldFbSetPoint").Maximum(), 1000);
    EXPECT_TRUE(Find<QWidget>("pnlScanMatrixOptions").isVisible());
    EXPECT_FALSE(Find<QWidget>("pnlAfdOptions").isVisible());
    // The log was switched on before Connect, so these two lines are all that connecting sent.
    // Were filling the controls to count as editing them, each value shown above would add a line
    // here.
    ASSERT_EQ(SentLines().size(), 2);
    EXPECT_EQ(SentLines()[1], "S: 04 00 FF FF 00 00 00 00 ");

    // Every tab's caption and the beginnings of the log's lines can be read.
    auto& pgc = Find<QTabWidget>("pgc");
    auto& log = Find<QPlainTextEdit>("NetLogMemo");
    pgc.setCurrentWidget(&log);
    test::Settle();
    // A tab widget at least as wide as its bar's size hint has room for the captions without
    // shortening or scrolling them.
    EXPECT_GE(pgc.width(), pgc.tabBar()->sizeHint().width());
    // A range above zero proves that some log line is wider than the memo; without that, the check
    // for position 0 below would hold trivially.
    EXPECT_GT(log.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(log.horizontalScrollBar()->value(), 0);

    EXPECT_TRUE(MenuItem("AFM/Task").isEnabled());
    EXPECT_FALSE(MenuItem("AFM/Connect as guest").isEnabled());
    Trigger("AFM/Disconnect");
    EXPECT_FALSE(Find<QWidget>("tsControl").isEnabled() || Find<QWidget>("TaskScanLineBtn").isEnabled());
    EXPECT_TRUE(MenuItem("AFM/Connect as guest").isEnabled());
}

TEST_F(Panel, AGuestFindsWhatOnlyTheMasterMayUseDisabled)
{
    const char* masterItems[] = {"AFM/Task", "AFM/Task/Scanning matrix", "AFM/Task/Stop", "AFM/Init device",
                                 "AFM/Nonlinearity correction"};
    const char* masterControls[] = {"AfmModeBox", "TaskScanMatrixBtn", "TaskStopProcessBtn", "InitDeviceBtn"};
    // Both roles run through the same lists, with the expected state equal to the role itself. The
    // disconnect at the end of a pass lets the next one connect afresh in its own role.
    for (const bool master : {false, true}) {
        SCOPED_TRACE(master);
        Connect(master);
        ASSERT_TRUE(WaitFor([&] { return MenuItem("AFM/Init device").isEnabled() == master; }));
        for (const char* item : masterItems)
            EXPECT_EQ(MenuItem(item).isEnabled(), master) << item;
        for (const char* control : masterControls)
            EXPECT_EQ(Find<QWidget>(control).isEnabled(), master) << control;
        EXPECT_EQ(Find<QWidget>("tsControl").isEnabled(), master);
        for (const char* item : {"AFM/Disconnect", "AFM/Show control panel", "AFM/Video camera"})
            EXPECT_TRUE(MenuItem(item).isEnabled()) << item;
        Trigger("AFM/Disconnect");
    }
    EXPECT_FALSE(MenuItem("AFM/Init device").isEnabled() || Find<QWidget>("AfmModeBox").isEnabled());
}

TEST_F(Panel, EachEditReachesItsParameter)
{
    // Pairs a control's name with the id of the parameter that it must change; a mixed-up id would
    // send the value to another parameter and leave the expected one without its 37.
    const std::pair<const char*, simulator::TParameterId> edits[] = {
        {"edFbDelay", {1, 2}},
        {"edFbPropGain", {1, 3}},
        {"edFbSetPoint", {1, 4}},
        {"edFbP", {1, 5}},
        {"edFbI", {1, 6}},
        {"edFbD", {1, 7}},
        {"edFbTipVoltage", {2, 3}},
        {"edIdleSc", {2, 19}},
        {"edIdleLn", {2, 7}},
        {"edIdlePt", {2, 8}},
        {"edCutOff", {2, 20}},
        {"edtScanOptStartRsp", {2, 11}},
        {"edtScanOptEndRsp", {2, 12}},
        {"edtOTribLineCycles", {2, 23}},
        {"edtOTribLineStartLoad", {2, 24}},
        {"edtOTribLineEndLoad", {2, 25}},
        {"edtOScanLiftStart", {2, 14}},
        {"edtOScanLiftEnd", {2, 15}},
        {"edtOScanMLNumLayers", {2, 18}},
        {"edtOScanMLStartLoad", {2, 16}},
        {"edtOScanMLEndLoad", {2, 17}},
        {"edtOAfdNPD", {2, 29}},
        {"edtOAfdDriveStep", {2, 33}},
        {"edDrvDistance", {4, 2}},
    };
    Connect();
    for (const auto& [name, id] : edits) {
        // The search is confined to frmControl, so a widget of the same name elsewhere is not
        // picked up. 37 also differs from the values 26, 24, 40 and 0 that the first test finds
        // after connecting.
        Enter(Find<QWidget>(name, &Find<QWidget>("frmControl")), "37");
        ASSERT_TRUE(Reaches(id, 37)) << name;
    }
    // The step count and edDrvDistance write the same parameter: 10 steps come to 1.25, which is
    // 0.125 a step.
    Enter(Find<QWidget>("edDrvNumSteps", &Find<QWidget>("frmControl")), "10");
    EXPECT_TRUE(Reaches({4, 2}, 1.25));

    Press("chkScanOptVariableRsp");
    EXPECT_TRUE(Reaches({2, 10}, 1));
    test::Click(Find<QWidget>("imgSpot"), {165, 30});
    EXPECT_TRUE(Reaches(simulator::id::Laser, 0));
    Choose("AfmModeBox", 1);
    EXPECT_TRUE(
        WaitFor([&] { return Find<QComboBox>("cobMode").currentIndex() == 1 && Text("lblThirdLetter") == "P"; }));
}

TEST_F(Panel, TheSetPointLineSendsOnlyWhenLetGo)
{
    Connect();
    // Switched on after Connect here, so that the connection's own messages stay out of the counts
    // below.
    Find<QAction>("actShowLogEx").trigger();
    auto& chart = Find<TGQChart>("chrtSetPoint");
    const int y = chart.GraphRect().center().y();
    // Only X carries the set point, so the drag stays at mid-height of the graph and the Y that
    // ValueToPixel yields is dropped.
    const QPoint target(chart.ValueToPixel({800, 0}).x(), y);
    test::MousePress(chart, {chart.ValueToPixel({500, 0}).x(), y});
    test::MouseMove(chart, target, Qt::LeftButton);
    // Pixels are coarser than set point units, so the drag may land beside 800. The number
    // actually shown is kept, and the instrument must receive exactly that one after the release.
    const int shown = Text("edFbSetPoint").toInt();
    EXPECT_NEAR(shown, 800, 15);
    EXPECT_EQ(SentLines().size(), 0);

    test::MouseRelease(chart, target);
    EXPECT_TRUE(Reaches(simulator::id::SetPoint, shown));
    EXPECT_EQ(SentLines().size(), 1);
}

TEST_F(Panel, TheInspectorsEditorsSendWhatWasEntered)
{
    Connect();
    auto& tree = Find<QTreeWidget>("frmPropTable");
    Find<QTabWidget>("pgc").setCurrentIndex(3);
    // The click comes first because the editor in column 1 is fetched from the row just clicked.
    // MatchRecursive alone means an exact caption match at any depth, and a caption that matches
    // nothing would leave first() without an element.
    const auto edit = [&tree](const QString& caption) {
        QTreeWidgetItem* item = tree.findItems(caption, Qt::MatchRecursive).first();
        test::Click(*tree.viewport(), tree.visualItemRect(item).center());
        return tree.itemWidget(item, 1);
    };
    // A comma is typed as the decimal separator and must arrive as 12.5, neither cut to 12 nor
    // read as 125.
    Enter(*edit("Distance XY"), "12,5");
    EXPECT_TRUE(Reaches({4, 1}, 12.5));
    QTest::keyClick(edit("Speed XY"), Qt::Key_Down);
    EXPECT_TRUE(Reaches({4, 3}, 3));
}

TEST_F(Panel, AMoveHoldsItsButtonDownUntilItEnds)
{
    Connect();
    auto& off = Find<QAbstractButton>("sbtApproachFrom");
    Press("sbtApproachFrom");
    EXPECT_TRUE(off.isChecked());
    EXPECT_FALSE(Find<QWidget>("sbtAutoApproachTo").isEnabled());
    ASSERT_TRUE(WaitFor([&] { return off.isEnabled(); }));
    EXPECT_FALSE(off.isChecked());
    // The 40 steps preset in edDrvNumSteps, at 0.125 each, make 5.
    EXPECT_EQ(Instrument.Stage().Gap, 5);

    Press("sbtAutoApproachTo");
    EXPECT_TRUE(WaitFor([&] { return Instrument.Stage().IsEngaged() && off.isEnabled(); }));
}

TEST_F(Panel, EachSheetEndsAtAWholeRowOnASmallScreen)
{
    Host().MainWindow()->resize(1366 - 8, 768 - 40);
    Trigger("AFM/Show control panel");
    auto& pgc = Find<QTabWidget>("pgc");
    for (const char* name : {"tsControl", "tsArea", "tsGenerator"}) {
        SCOPED_TRACE(name);
        // A scroll area's content is a child of its viewport, so the tab page lies two parents
        // above the sheet. The reference cast throws if that page is no scroll area.
        auto& scroller =
            dynamic_cast<QScrollArea&>(*pgc.widget(pgc.indexOf(Find<QWidget>(name).parentWidget()->parentWidget())));
        pgc.setCurrentWidget(&scroller);
        test::Settle();
        QScrollBar& bar = *scroller.verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0) << "the sheet fits; the screen is to be smaller";
        const QWidget& curtain = Find<QWidget>("SheetCurtain", &scroller);
        for (const int value : {0, bar.maximum() / 3, bar.maximum()}) {
            bar.setValue(value);
            test::Settle();
            // The curtain hides a row that would be cut, so the visible part ends at its upper
            // edge, or at the viewport's bottom when it is hidden.
            const int shownBottom = curtain.isVisible() ? curtain.y() : scroller.viewport()->height();
            for (const QWidget* control : scroller.widget()->findChildren<QWidget*>()) {
                const bool isControl =
                    qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control)
                    || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QComboBox*>(control)
                    || qobject_cast<const QAbstractSlider*>(control);
                // A gauge with its upright caption may be cut like a picture.
                if (!isControl || !control->isVisible() || control->height() > 3 * control->fontMetrics().height())
                    continue;
                const QRect shown(control->mapTo(scroller.viewport(), QPoint(0, 0)), control->size());
                if (shown.top() < shownBottom) {
                    // QRect::bottom() is top + height - 1, hence the + 1: a control at 700 that is
                    // 20 high ends at 720. Controls that start below the visible part are skipped
                    // by the condition above.
                    EXPECT_LE(shown.bottom() + 1, shownBottom)
                        << control->objectName().toStdString() << " at " << value;
                }
            }
            // Scrolled to the end, nothing is left to cover.
            EXPECT_TRUE(value < bar.maximum() || !curtain.isVisible());
        }
    }
}

TEST_F(Panel, ThePreferencesSurviveARestart)
{
    // Looks the page up anew at each call, since a page obtained before Restart belongs to the
    // earlier host.
    const auto page = [this] { return Host().PreferencePages()->Find("Afm.Connect"); };
    page()->SendEvent(ZRE_PAGE_SHOW);
    for (int twice = 0; twice < 2; ++twice)
        Enter(*Find<QComboBox>("cobIPAddress", page()->GetControl()).lineEdit(), "lab 2, left");
    Enter(Find<QWidget>("edName", page()->GetControl()), "Ann");
    page()->SendEvent(ZRE_PAGE_APPLY);

    Restart();
    page()->SendEvent(ZRE_PAGE_SHOW);
    const auto& addresses = Find<QComboBox>("cobIPAddress", page()->GetControl());
    // The address contains a comma, so a list stored as plain comma-separated text would come back
    // split into "lab 2" and "left" and change both the count and the current text.
    EXPECT_EQ(addresses.count(), 2);
    EXPECT_EQ(addresses.currentText(), "lab 2, left");
    EXPECT_EQ(Find<QLineEdit>("edName", page()->GetControl()).text(), "Ann");
}

} // namespace
} // namespace zr::afmclient
