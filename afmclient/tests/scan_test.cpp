/*
 * Runs scans through the monitor windows and compares the recorded data sets, pictures and window
 * states with what the simulator's plan predicts. The Scan tests go through two kinds of link,
 * direct and by socket, while the Monitor tests each build the bed they need. A test sets
 * parameters, runs a process and hands the resulting set to ExpectSamples together with a
 * TMatrixPlan made from the same parameters. Messages are announced with ExpectMessage before the
 * step that brings them up.
 */
#include "afmclient/monitor/core/screen_fit.h"
#include "afmclient/tests/afm_bed.h"
#include "api/data_records.h"
#include "api/view2d.h"
#include "platform/data/property.h"
#include "platform/data/table_data.h"
#include "platform/widgets/chart.h"
#include "platform/widgets/matrix_image.h"

#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>

namespace zr::afmclient {
namespace {

namespace id = simulator::id;
using simulator::TMatrixPlan;
using simulator::TProcess;
using test::WaitFor;

/// Neither square nor symmetric, so that a mirrored or transposed image shows.
void MakeRunsSmall(TAfmBed& bed)
{
    bed.Set("Matrix", "Number of points X", id::PointsX, 9);
    bed.Set("Matrix", "Number of points Y", id::PointsY, 6);
    bed.Set("Line", "Number of points", id::LinePoints, 11);
    bed.Set("Trimbometry", "Cycles", id::Cycles, 4);
    bed.Set("Dynamic force", "Number of distance points", id::DistancePoints, 5);
    bed.Set("Frequency sweep", "Number of points", id::SweepPoints, 12);
    bed.Set("Force vs Distance", "Number of points", id::CurvePoints, 20);
    // Set on Bed.Parameters alone, from which the expected plans are made.
    bed.Parameters.Set(id::FrequencyPoints, 12);
}

class Scan : public testing::TestWithParam<bool> {
protected:
    // The parameter picks the link: true is the bed with a direct instrument, false the one served
    // over a socket. The shared pointer remembers the concrete type it was made with, so the
    // served bed is destroyed as such through the base type.
    Scan() : FBed(GetParam() ? std::make_shared<TAfmBed>(true) : std::make_shared<TServedBed>()), Bed(*FBed)
    {
        Bed.RecordViews();
        Bed.Connect();
        MakeRunsSmall(Bed);
    }

    // Has to stand before Bed, since members are initialized in the order of their declaration and
    // Bed is bound to what this points to.
    std::shared_ptr<TAfmBed> FBed;
    TAfmBed& Bed;
};

INSTANTIATE_TEST_SUITE_P(Links, Scan, testing::Bool(),
                         [](const auto& test) { return test.param ? "Direct" : "Socket"; });

TEST_P(Scan, EveryPatternGivesTheInstrumentsSamples)
{
    Bed.Set("Scan matrix", "Backward data", id::ScanBackward, 1);
    for (int pattern = 0; pattern < 8; ++pattern) {
        SCOPED_TRACE(pattern);
        // The combo box changes the panel; the next line brings the parameters behind the expected
        // plan to the same pattern.
        Bed.Choose("cobPattern", pattern);
        Bed.Parameters.Set(id::Pattern, pattern);
        IZRDataSet& result = Bed.Run();
        ExpectSamples(result, TMatrixPlan(TProcess::ScanMatrix, Bed.Parameters));
        // Odd patterns run their lines along Y, so the 9 x 6 matrix has 9 lines there and 6 with
        // the even ones.
        EXPECT_EQ(Bed.Text("lblLine"), pattern % 2 ? "Line 9 of 9" : "Line 6 of 6");
        EXPECT_EQ(Bed.Text("sbtStartProcess"), "START");
        EXPECT_EQ(Bed.Views.Matrix, result.FindField("Topography", "Topography"));
        EXPECT_GE(TZRProperty<TZRDateTime>(&result.Properties(), DateTimeProperty).Get().Year, 2000);
        EXPECT_TRUE(result.IsModified());
    }
}

TEST_P(Scan, EveryTaskGivesItsData)
{
    Bed.Set("Multilayer", "Backward data", id::LayerBackward, 1);
    Bed.Set("Common", "Pattern", id::Pattern, 5);
    Bed.Set("Common", "AFM mode", id::Mode, 2);
    const std::pair<const char*, TProcess> matrixTasks[] = {
        {"TaskScanTwoPassBtn", TProcess::TwoPass},
        {"TaskScanMultiLayerBtn", TProcess::Multilayer},
        {"TaskDynamicForceSpectrBtn", TProcess::DynamicSpectroscopy},
        {"TaskTribometryLineBtn", TProcess::Tribometry},
    };
    for (const auto& [button, process] : matrixTasks) {
        SCOPED_TRACE(button);
        ExpectSamples(Bed.Run(button, "Process finished!"), TMatrixPlan(process, Bed.Parameters));
        EXPECT_GT(static_cast<TGQChart&>(Bed.Find<QWidget>("chrtData")).Series(0).Count(), 0);
    }

    // The 11 rows here, and the 20 of the curve below, are the numbers of points set in
    // MakeRunsSmall.
    const IZRDataSet& line = Bed.Run("TaskScanLineBtn", "Scanning line finished!");
    EXPECT_EQ(TPTableData(line.FindField("Scan line", "Backward")).GetNumRows(), 11);
    EXPECT_EQ(Bed.Views.Table, line.FindField("Scan line", "Forward"));
    EXPECT_EQ(Bed.Text("lblLine"), "Line 2 of 2");
    EXPECT_EQ(Bed.Find<QComboBox>("cbDataType").currentText(), "Topography");

    const IZRDataSet& curve = Bed.Run("TaskSpectrInPointBtn", "Scanning spectroscopy at point finished!");
    EXPECT_EQ(TPTableData(curve.FindField("Spectroscopy", "Spectroscopy(bw)")).GetNumRows(), 20);
    // The run was started by its button, and the task list has to follow it.
    EXPECT_EQ(Bed.Find<QComboBox>("cobTask").currentText(), "Spectroscopy in point");
}

TEST(Monitor, AScanEndsInA2DView)
{
    TAfmBed bed(true, {"zrv2d"});
    bed.Connect();
    MakeRunsSmall(bed);
    IZRDataField* topography = bed.Run().FindField("Topography", "Topography");
    EXPECT_TRUE(topography->Objects().Find(IView2D::ObjectName));
    EXPECT_EQ(bed.Host().ActiveDataField(), topography);
}

TEST(Monitor, AFinishedScanIsColouredWholeByItsFinalGreyRange)
{
    // Lines that widen the grey range a little leave the earlier rows in the colours of the narrower range
    // while the scan runs; at its end the picture is the one a refresh gives.
    TAfmBed bed(true);
    bed.Connect();
    bed.Set("Matrix", "Number of points X", id::PointsX, 128);
    bed.Set("Matrix", "Number of points Y", id::PointsY, 128);
    bed.Run();
    auto& pane = bed.Find<QWidget>("frmView2D1");
    auto& image = bed.Find<TGQMatrixImage>("imgMatrix", &pane);
    // A deep copy, so that a refresh painting into the same bitmap cannot change the picture it is
    // compared with.
    const QImage finished = image.DataBitmap().copy();
    bed.Find<QAction>("miRefresh", &pane).trigger();
    EXPECT_EQ(finished, image.DataBitmap());
}

TEST(Monitor, TheOscilloscopeOpensWhollyOnTheScreenBesideANarrowWindowArea)
{
    TAfmBed bed(true);
    QMainWindow& window = *bed.Host().MainWindow();
    // A maximized window would not keep the geometry set next. At its minimum size the central
    // area becomes narrower than the oscilloscope.
    window.showNormal();
    window.setGeometry(QRect(QPoint(0, 0), window.minimumSizeHint()));
    bed.Connect();
    MakeRunsSmall(bed);
    bed.Run();

    const QWidget& oscilloscope = bed.Find<QWidget>("OscilloscopeForm");
    // The case under test exists only while this holds; in a wider window the last check would
    // prove nothing about it.
    ASSERT_LT(window.centralWidget()->width(), oscilloscope.width()) << "the window area is not narrow";
    EXPECT_TRUE(window.screen()->availableGeometry().contains(oscilloscope.frameGeometry()))
        << oscilloscope.frameGeometry().x() << ' ' << oscilloscope.frameGeometry().width();
}

TEST(OnScreen, AWindowIsMovedAndIfNeedBeShrunkOntoTheScreen)
{
    // Rectangles are x, y, width and height without the frame, whose margins must fit on the
    // screen too. The third case ends at x = 1366 - 4 - 680 = 682 and y = 768 - 4 - 200 = 564. The
    // last is too large and shrinks to 1366 - 8 = 1358 by 768 - 28 = 740.
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(4, 24, 4, 4);
    const std::pair<QRect, QRect> cases[] = {
        {{100, 100, 680, 200}, {100, 100, 680, 200}},
        {{-223, 500, 680, 200}, {4, 500, 680, 200}},
        {{1000, 700, 680, 200}, {682, 564, 680, 200}},
        {{10, 0, 2000, 900}, {4, 24, 1358, 740}},
    };
    for (const auto& [wanted, fitted] : cases)
        EXPECT_EQ(FitOnScreen(wanted, frame, screen), fitted) << wanted.x() << ',' << wanted.y();
}

TEST(Monitor, SaveRawDataRegistersAndOpensTheRawSet)
{
    TServedBed bed;
    bed.RecordViews();
    bed.Connect();
    MakeRunsSmall(bed);
    bed.Run();
    bed.Press("chbOnFlyLeveling");
    const TPZRMatrixData hiddenChannel = bed.Run().FindField("Torsion", "Torsion");
    // Levelling takes values below zero, and it has to reach a channel that is not on display as
    // well.
    EXPECT_LT(hiddenChannel->GetRange()->Min, 0);

    bed.Press("chbSaveRawData");
    bed.Choose("cobTask", 2);
    // Levelling has not been switched off since the last run, yet the raw set has to equal the
    // plan's samples.
    IZRDataSet& raw = bed.Run();
    ExpectSamples(raw, TMatrixPlan(TProcess::Multilayer, bed.Parameters));
    EXPECT_EQ(bed.Views.Matrix, raw.FindField("Topography", "Topography_L1"));

    // The windows go on showing a data set that the user has closed.
    raw.SetModified(false);
    EXPECT_TRUE(bed.Host().CloseDataSet(&raw));
    for (const char* option : {"chbShowAllFields", "chbOnFlyLeveling", "chbShowPrevLine"})
        bed.Press(option);
    // Layer 3 is field 2 of the plan. The chart must show its last line, row 5 of 0 to 5, and
    // point 4 of that line is compared after conversion from a raw sample to a value.
    test::Enter(bed.Find<QWidget>("edLayerN"), "3");
    const auto& chart = static_cast<TGQChart&>(bed.Find<QWidget>("chrtData"));
    const TMatrixPlan plan(TProcess::Multilayer, bed.Parameters);
    const double expected = AxisIndexToValue(plan.Fields()[2].Info.Z, plan.SampleAt(2, 4, 5));
    EXPECT_TRUE(WaitFor([&] { return chart.Series(0).Points().at(4).y == expected; }));
}

TEST(Monitor, ASecondRunIsProtectedAndGrowsFromItsCorner)
{
    TAfmBed bed(true);
    bed.Connect();
    MakeRunsSmall(bed);
    bed.Run();
    // Pattern 3 makes 1000 lines of 6 points. At 50 ms idle per line the scan takes at least 50 s,
    // which leaves time for the checks made while it runs.
    bed.Set("Matrix", "Number of points X", id::PointsX, 1000);
    bed.Set("Common", "Pattern", id::Pattern, 3);
    bed.Set("Common", "Idle/ln, ms", id::IdlePerLine, 50);
    bed.StartLongScan();

    auto& view = bed.Find<TForm>("frmScanView2D");
    ASSERT_TRUE(WaitFor([&] { return view.windowTitle() == "Scanning View 2D - 10000nm x 10000nm [1000 x 6]"; }));
    auto& image = bed.Find<TGQMatrixImage>("imgMatrix", &bed.Find<QWidget>("frmView2D1"));
    // Teal marks what is not measured yet. The scan grows from the right edge, so column 998 is
    // filled while column 0 is still blank.
    ASSERT_TRUE(WaitFor([&] { return image.DataBitmap().pixel(998, 0) != clTeal.ToRgb(); }));
    EXPECT_EQ(image.DataBitmap().pixel(0, 0), clTeal.ToRgb());

    // Grown to four panes, the window stays where it is seen whole.
    QWidget& frame = *view.parentWidget();
    // Leaves 50 pixels of the window inside its parent, so that growing in place would push it
    // out.
    frame.move(frame.parentWidget()->width() - 50, 0);
    bed.Press("chbShowAllFields");
    EXPECT_TRUE(frame.parentWidget()->rect().contains(frame.geometry())) << frame.x() << " " << frame.width();
    bed.Press("chbShowAllFields");

    // During the run a close minimizes the view and is refused by the oscilloscope. After the stop
    // both can be closed.
    bed.Close(view);
    EXPECT_TRUE(view.parentWidget()->isMinimized());
    EXPECT_FALSE(bed.Find<QWidget>("OscilloscopeForm").close());

    ExpectSamples(bed.Run("TaskStopProcessBtn"), TMatrixPlan(TProcess::ScanMatrix, bed.Parameters), 2);
    EXPECT_TRUE(bed.Find<QWidget>("OscilloscopeForm").close());

    // The spy has to exist before the action is triggered, as it records just the signals sent
    // during its life.
    const QSignalSpy sent(&view, SIGNAL(PictureSent(QImage, QRectF)));
    bed.Find<QAction>("miSendToDar", &bed.Find<QWidget>("frmView2D1")).trigger();
    const int lines = bed.Text("lblLine").section(' ', 1, 1).toInt();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].value<QImage>().size(), QSize(lines, 6));
    // 1000 columns over 10000 nm are 10 nm each, and the measured ones end at the right edge,
    // 15000. With 7 lines the picture starts at 15000 - 70 = 14930 and is 70 wide.
    EXPECT_EQ(sent[0][1].toRectF(), QRectF(15000 - 10 * lines, 5000, 10 * lines, 10000));

    // A QPointer turns null when its object is destroyed, which tells a real close from the
    // minimizing seen above. The view reference must not be used after it.
    const QPointer<TForm> closed(&view);
    bed.Close(view);
    EXPECT_FALSE(closed);
}

TEST(Monitor, AStoppedScanIsShownInTheShapeOfItsMeasuredPart)
{
    TAfmBed bed(true);
    bed.Connect();
    bed.Set("Matrix", "Number of points X", id::PointsX, 100);
    bed.Set("Matrix", "Number of points Y", id::PointsY, 100);
    bed.Set("Common", "Idle/ln, ms", id::IdlePerLine, 10);
    bed.StartLongScan();
    ASSERT_TRUE(WaitFor([&] { return bed.Text("lblLine").section(' ', 1, 1).toInt() >= 60; }));
    auto& image = bed.Find<TGQMatrixImage>("imgMatrix", &bed.Find<QWidget>("frmView2D1"));
    // Taken before the stop, which changes the shape of the picture.
    const QSize before = image.size();
    const TPZRMatrixData topography = bed.Run("TaskStopProcessBtn").FindField("Topography", "Topography");

    // At the scale at which the whole was drawn, with as many rows as lines were measured.
    ASSERT_LT(topography->GetNy(), 100);
    // Two pixels of each side do not belong to the data. From 402 x 302 the scale is 300 / 100 =
    // 3, so 65 measured lines give a picture 302 wide and 197 high.
    const double scale = std::min(before.width() - 2, before.height() - 2) / 100.0;
    EXPECT_NEAR(image.width() - 2, 100 * scale, 1) << before.width();
    EXPECT_NEAR(image.height() - 2, topography->GetNy() * scale, 1) << before.height();
}

TEST(Monitor, QuittingDuringARunAsksAndThenOffersToSave)
{
    TAfmBed bed(true);
    bed.Connect();
    bed.StartLongScan();

    // The answer is arranged first, because close returns only after the question has been
    // answered. No keeps both the window and the run.
    bed.ExpectMessage("running", QMessageBox::No);
    EXPECT_FALSE(bed.Host().MainWindow()->close());
    EXPECT_EQ(bed.Text("sbtStartProcess"), "STOP");

    // Yes ends the run before the offer to save appears. Cancelling that offer keeps the program
    // open, but the run stays ended and its lines stay in the open set.
    bed.ExpectMessage("running", QMessageBox::Yes);
    bed.ExpectMessage("sr2", QMessageBox::Cancel);
    EXPECT_FALSE(bed.Host().MainWindow()->close());
    ExpectSamples(*bed.OpenSets().at(0), TMatrixPlan(TProcess::ScanMatrix, bed.Parameters), 3);
    EXPECT_EQ(bed.Text("sbtStartProcess"), "START");

    // The program can also end in the middle of a run.
    bed.StartLongScan();
}

TEST(Monitor, AKilledServerLeavesTheLinesSoFar)
{
    QProcess server;
    // Port 0 lets the system choose a free port. The server prints it as the last word of its
    // first line, which is read below.
    server.start(QCoreApplication::applicationDirPath() + "/zr-instrument", {"--port", "0"});
    ASSERT_TRUE(server.waitForReadyRead());
    TAfmBed bed;
    bed.UsePort(server.readLine().trimmed().split(' ').last().toInt());
    bed.Connect();
    bed.StartLongScan();

    // Both messages have to be announced before the kill. The second one gives the same 3 lines
    // that are compared with the plan afterwards.
    bed.ExpectMessage("was lost");
    bed.ExpectMessage("Process finished!\nThe connection to the control module closed: 3 of 256 lines kept.");
    server.kill();
    server.waitForFinished();
    ASSERT_TRUE(WaitFor([&] { return bed.AllAnswered(); }));
    ExpectSamples(*bed.OpenSets().at(0), TMatrixPlan(TProcess::ScanMatrix, bed.Parameters), 3);
    EXPECT_EQ(bed.Text("sbtStartProcess"), "START");
    EXPECT_FALSE(bed.Find<QWidget>("tsControl").isEnabled());

    // Nothing listens on that port any more, so a new attempt to connect has to end in a message.
    bed.ExpectMessage("Не удалось установить сетевое подключение");
    bed.Trigger("AFM/Connect as master");
    EXPECT_TRUE(WaitFor([&] { return bed.AllAnswered(); }));
}

TEST(Monitor, StopAnswersWhileALargeScanStreams)
{
    TServedBed bed;
    bed.Connect();
    bed.Set("Matrix", "Number of points X", id::PointsX, 1024);
    bed.Set("Matrix", "Number of points Y", id::PointsY, 1024);
    bed.StartLongScan();
    // Run, called here in the middle of the scan, ends it and returns what was measured. The last
    // kept row must hold data, so its first sample is not zero.
    const TPZRMatrixData result = bed.Run().FindField("Topography", "Topography");
    ASSERT_LT(result->GetNy(), 1024) << "only the measured lines are kept";
    EXPECT_NE(result->GetRawValue(0, result->GetNy() - 1), 0);
}

/// Stands between the client and an instrument as their only link, and passes on one byte at a time.
class TTricklingLink : public simulator::IClientLink {
public:
    // Attaches the instrument once the client connects, and from then on passes the client's bytes
    // to it whole. The instrument is captured by reference and has to outlive the link.
    explicit TTricklingLink(simulator::TInstrument& instrument)
    {
        EXPECT_TRUE(Server.listen(QHostAddress::LocalHost));
        QObject::connect(&Server, &QTcpServer::newConnection, [this, &instrument] {
            FSocket = Server.nextPendingConnection();
            // Without this the system could gather several small writes into one packet and undo
            // the splitting.
            FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            instrument.Attach(*this);
            QObject::connect(FSocket, &QTcpSocket::readyRead,
                             [this, &instrument] { instrument.Receive(*this, FSocket->readAll()); });
            // An interval of 0 fires once in each pass of the event loop, so the client can handle
            // a byte before the next one is written.
            FPump.start(0);
        });
        FPump.callOnTimeout([this] {
            // The order of the test matters: FPassed moves on only when a byte is waiting, so
            // bytes keep their order and an empty queue costs nothing.
            if (FPassed < FBytes.size() && FSocket->putChar(FBytes[FPassed++]))
                FSocket->flush();
        });
    }

    // Just queues the frame. Frames that arrive faster than the pump writes wait behind the
    // earlier ones.
    void Send(const QByteArray& frame) override { FBytes += frame; }
    QString Address() const override { return "127.0.0.1"; }
    // The queue takes any amount, so the instrument is never told to hold back.
    bool IsKeepingUp() const override { return true; }

    QTcpServer Server;

private:
    // Owned by Server, which deletes it along with itself.
    QTcpSocket* FSocket = nullptr;
    QTimer FPump;
    QByteArray FBytes;
    qsizetype FPassed = 0;
};

/// Another client, who is master.
struct TOtherMaster : simulator::IClientLink {
    void Send(const QByteArray&) override {}
    QString Address() const override { return "elsewhere"; }
    bool IsKeepingUp() const override { return true; }
};

TEST(Monitor, AGuestRecordsTheMastersScanFromAStreamOfSingleBytes)
{
    using simulator::TOutgoing;
    simulator::TInstrument instrument(simulator::TPace::Fast);
    TOtherMaster master;
    instrument.Attach(master);
    // Goes straight into the instrument as if the master had sent it, without a socket.
    const auto command = [&](const TOutgoing& message) { instrument.Receive(master, message.Frame()); };
    command(TOutgoing::Text("I want be master!"));
    // 5 x 5 points keep the stream short, since it passes byte by byte. The body is a count of
    // one, then group, id and value.
    for (const simulator::TParameterId size : {id::PointsX, id::PointsY})
        command(TOutgoing(simulator::TMessageType::SetValue).Put<quint16>(1).Put(size.Group).Put(size.Id).Put(5.0));

    TTricklingLink link(instrument);
    TAfmBed bed;
    bed.UsePort(link.Server.serverPort());
    bed.Connect(false);
    EXPECT_FALSE(bed.Find<QWidget>("tsAll").isEnabled());
    // The guest has asked for a line, but the master starts a matrix scan, and that is what must
    // be recorded.
    bed.Press("TaskScanLineBtn");

    bed.ExpectMessage("Process finished!");
    command(TOutgoing::Process(TProcess::ScanMatrix, simulator::TProcessOp::Start, 0));
    ASSERT_TRUE(WaitFor([&] { return bed.AllAnswered(); }));
    // The sizes were set by the master, so the plan is made from the instrument's parameters and
    // not from those of the bed.
    ExpectSamples(*bed.OpenSets().at(0), TMatrixPlan(TProcess::ScanMatrix, instrument.Parameters()));
}

} // namespace
} // namespace zr::afmclient
