/*
 * Plays the instrument's side of the protocol message by message and checks how the client records
 * runs, names and crops their data, reports their end and answers. Tests build messages with the
 * fixture's helpers and hand them over with Tell, then look at three collections: Results for data
 * sets handed over, Notices for what the user is told and Sent for message bodies that left the
 * client. A scan normally goes Start, Headers, Data lines, Stop, and the tests disturb that order,
 * the run numbers or the sizes. The last tests need no connection and check channel names, the
 * time estimate and the bookkeeping of measured lines.
 */
#include "afmclient/processes/channel_names.h"
#include "afmclient/tests/scripted_instrument.h"
#include "framework/core/roughness.h"
#include "platform/data/property.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace zr::afmclient {
namespace {

using simulator::TProcess;
using TOp = simulator::TProcessOp;
using testing::ElementsAre;
using testing::IsEmpty;

// Its builders lay messages out field by field with explicit integer widths, so a change of type
// in a Put call shifts all the fields after it.
class Processes : public TScriptedInstrument {
protected:
    // The run number tells a late message of one run from those of the next; many tests here
    // differ in nothing else.
    static TOutgoing Message(TOp op, int run, TProcess process = TProcess::ScanMatrix)
    {
        return TOutgoing::Process(process, op, run);
    }

    /// Two channels, whose heights are 100 + sample / 2.
    static TOutgoing Headers(int run, quint16 nx = 3, quint16 ny = 2)
    {
        const TSPMMatrixMinInfo info{.Nx = nx,
                                     .Ny = ny,
                                     .X = {.Scale = 10, .StartPoint = 1000},
                                     .Y = {.Scale = 20, .StartPoint = 2000},
                                     .Z = {.Scale = 0.5, .StartPoint = 100},
                                     .DataType = dt2us};
        // After a zero byte comes the channel count, then for each channel two names and its
        // matrix description. Both names are the same text, which is why Heights looks a field up
        // with the name given twice.
        TOutgoing headers = Message(TOp::Headers, run).Put<quint8>(0).Put<quint32>(2);
        for (const char* name : {"Topography", "Phase"})
            headers.PutName(name).PutName(name).PutBytes(RecordBytes(info));
        return headers;
    }

    static TOutgoing Line(int run, quint16 line, const std::vector<quint16>& samples)
    {
        // The sample count is per channel, and both channels carry the same samples, so a test may
        // check either one.
        TOutgoing data = Message(TOp::Data, run).Put<quint8>(0).Put(line).Put<quint16>(2).Put<quint32>(samples.size());
        for (const char* name : {"Topography", "Phase"}) {
            data.PutName(name).PutName(name);
            for (const quint16 sample : samples)
                data.Put(sample);
        }
        return data;
    }

    // Leaves a run with one of its two lines measured: samples 2, 14, 2 read as heights 101, 107,
    // 101. It sends nothing on the client's behalf, so a test in which the client itself asked for
    // the run calls StartTask first.
    void BeginScan(int run)
    {
        Tell(Message(TOp::Start, run));
        Tell(Headers(run));
        Tell(Line(run, 0, {2, 14, 2}));
    }

    static std::vector<double> Heights(const IZRDataSet* dataSet, const QString& name = "Topography")
    {
        return TPZRMatrixData(dataSet->FindField(name, name))->ReadValues();
    }

    static TOutgoing Drive(TOp op, qint16 direction, double distance, int run = 1)
    {
        return Message(op, run, TProcess::Drive).Put(direction).Put(distance);
    }

    // Positions travel as a notification and not as a message of a process, so they carry no run
    // number.
    void TellPositions(const std::vector<TDPoint>& positions)
    {
        Tell(TOutgoing::Notification(simulator::TBlockKey::Positions,
                                     TByteWriter().WriteArray<TDPoint>(positions).Bytes()));
    }
};

TEST_F(Processes, EveryWayOfEndingARunKeepsItsLinesAndSaysHow)
{
    const QString kept = "Process finished!\n%1: 1 of 2 lines kept.";
    // A run that hands over nothing has used its number all the same, and says which.
    const QString closedEmpty =
        "%1\nThe connection to the control module closed: nothing was measured, so there is no {next}.";
    // Data sets are numbered in sequence after the "sr" prefix, so sr12 is followed by sr13. The
    // expected text is built from the name found, because the count goes on from one ending to the
    // next.
    const auto nextName = [](const QString& name) {
        EXPECT_TRUE(name.startsWith("sr")) << name;
        return "sr" + QString::number(name.mid(2).toInt() + 1);
    };
    // Told holds the exact notices in order. Quitting has none, although its data set is still
    // handed over.
    const struct {
        const char* Name;
        std::function<void()> End;
        QStringList Told;
    } endings[] = {
        {"finished", [&] { Tell(Message(TOp::Stop, 1)); }, {kept.arg("The instrument ended the run")}},
        {"stopped",
         [&] {
             Client.Processes.StopTask();
             Tell(Message(TOp::Stop, 1));
         },
         {kept.arg("Stopped")}},
        // The new run is then cut off before its first line.
        {"next run",
         [&] { Tell(Message(TOp::Start, 2)); },
         {kept.arg("Another run began"), closedEmpty.arg("Process finished!")}},
        {"line of another run",
         [&] {
             Tell(Line(2, 1, {9, 9, 9}));
         },
         {kept.arg("Another run began"), closedEmpty.arg("Process finished!")}},
        {"another task",
         [&] { Tell(Message(TOp::Start, 2, TProcess::ScanLine)); },
         {kept.arg("Another run began"), closedEmpty.arg("Scanning line finished!")}},
        {"disconnect", [&] { Client.Link.Disconnect(); }, {kept.arg("The connection to the control module closed")}},
        {"quit", [&] { Client.Processes.StopAll(); }, {}},
    };
    for (const auto& [name, end, told] : endings) {
        SCOPED_TRACE(name);
        Connect();
        Results.clear();
        Notices.clear();
        Client.Processes.StartTask(0);
        BeginScan(1);
        end();
        // A late line of the run that has ended must neither alter the data set already handed
        // over nor yield another.
        Tell(Line(1, 1, {8, 8, 8}));
        ASSERT_EQ(Results.size(), 1u);
        EXPECT_THAT(Heights(Results[0]), ElementsAre(101, 107, 101));
        // Where the ending began a second run, this cuts it off before it has a line, which gives
        // the second notice in Told. For the other endings it adds nothing.
        Client.Link.Disconnect();
        EXPECT_FALSE(Client.Processes.IsBusy());
        EXPECT_EQ(Results.size(), 1u) << "a run without lines leaves no data set";
        // The data set's name is known only now, so the {next} mark is filled in here, on a copy
        // because the table is const.
        EXPECT_EQ(Notices, QStringList(told).replaceInStrings("{next}", nextName(Results[0]->GetName())));
    }

    // A whole run is only said to have finished; one stopped before its first line says that nothing came.
    Connect();
    Notices.clear();
    Client.Processes.StartTask(0);
    BeginScan(3);
    Tell(Line(3, 1, {8, 8, 8}));
    Tell(Message(TOp::Stop, 3));
    Client.Processes.StartTask(0);
    Tell(Message(TOp::Start, 4));
    Tell(Headers(4));
    Client.Processes.StopTask();
    Tell(Message(TOp::Stop, 4));
    // Run 4 had headers but no line, so the last result is still that of run 3, and the number
    // named for the empty run is one higher.
    const QString empty = nextName(Results.back()->GetName());
    EXPECT_EQ(Notices,
              QStringList({"Process finished!",
                           "Process finished!\nStopped: nothing was measured, so there is no " + empty + "."}));
    Client.Processes.StartTask(0);
    BeginScan(5);
    Tell(Message(TOp::Stop, 5));
    // The empty run used up its number: if run 3 gave sr7, run 4 took sr8 and this one must be
    // sr9.
    EXPECT_EQ(Results.back()->GetName(), nextName(empty));
}

TEST_F(Processes, QuittingAsksOnlyWhileARunGoesAndAGuestWhetherToLeave)
{
    Connect();
    EXPECT_EQ(Client.Processes.QuitQuestion(), std::nullopt);
    Client.Processes.StartTask(0);
    BeginScan(1);
    EXPECT_EQ(Client.Processes.QuitQuestion(), "A measurement is running. Stop it and quit?");
    // Stopped, with its last lines on their way: nothing to ask, though it is still recorded.
    Client.Processes.StopTask();
    EXPECT_EQ(Client.Processes.QuitQuestion(), std::nullopt);
    EXPECT_TRUE(Client.Processes.IsBusy());
    Client.Link.Disconnect();

    Connect(false);
    // No StartTask precedes this: the guest records a run that it did not ask for.
    BeginScan(2);
    EXPECT_EQ(Client.Processes.QuitQuestion(),
              "A measurement is running, which only its master can stop. Leave it and quit?");
    Client.Processes.StopAll();
    EXPECT_FALSE(Client.Processes.IsBusy());
    // One data set comes from the master's run, closed by the disconnect, and one from the
    // guest's.
    EXPECT_EQ(Results.size(), 2u);
    EXPECT_THAT(Sent, IsEmpty()) << "a guest asks for no stop";
}

TEST_F(Processes, ARunThatEndsEarlyKeepsOnlyTheLinesThatArrivedInTheirPlaces)
{
    struct TCase {
        int Pattern;
        QSize Size;
        double XStart;
        double YStart;
    };
    // 16 x 12 samples, 10 nm apart in X and 20 nm in Y, from 1000 and 2000 nm.
    const TCase cases[] = {
        {0, {16, 5}, 1000, 2000},
        {4, {16, 5}, 1000, 2000 + 7 * 20},
        {1, {5, 12}, 1000, 2000},
        {3, {5, 12}, 1000 + 11 * 10, 2000},
    };
    for (const auto& [number, size, xStart, yStart] : cases) {
        SCOPED_TRACE(number);
        const ScanPattern pattern{number};
        Connect();
        // Told before the headers because the pattern decides how the matrix is divided: 12 lines
        // of 16 samples for patterns 0 and 4, 16 lines of 12 for 1 and 3. Patterns 4 and 3 fill
        // from the far edge, so five lines leave 12 - 5 = 7 empty rows or 16 - 5 = 11 empty
        // columns before them, and the start point moves by that much.
        TellValue(TDocCommon::Pattern, number);
        Results.clear();
        Tell(Message(TOp::Start, 1));
        Tell(Headers(1, 16, 12));
        const auto samplesOf = [&](int line) {
            std::vector<quint16> samples(pattern.LineLength(16, 12));
            std::iota(samples.begin(), samples.end(), quint16(100 * line));
            return samples;
        };
        for (int line = 0; line < 5; ++line)
            Tell(Line(1, line, samplesOf(line)));
        // Drops the connection from the instrument's side with no Stop message. The client notices
        // through its event loop, hence the wait.
        Peer->abort();
        ASSERT_TRUE(test::WaitFor([this] { return !Client.Link.IsConnected(); }));

        ASSERT_EQ(Results.size(), 1u);
        // The raw recording must be cropped in the same way as the data set handed over.
        for (IZRDataSet* dataSet : {Results[0].Get(), Client.Recording.Raw()}) {
            for (const char* name : {"Topography", "Phase"}) {
                const TPZRMatrixData matrix = dataSet->FindField(name, name);
                EXPECT_EQ(QSize(matrix->GetNx(), matrix->GetNy()), size);
                EXPECT_EQ(matrix->GetXAxis().StartPoint, xStart);
                EXPECT_EQ(matrix->GetYAxis().StartPoint, yStart);
                for (int line = 0; line < 5; ++line) {
                    const std::vector<quint16> sent = samplesOf(line);
                    std::vector<double> heights(sent.size());
                    std::ranges::transform(sent, heights.begin(), [](quint16 sample) { return 100 + sample / 2.0; });
                    // Reading in scan order undoes the pattern, so the same expectation serves
                    // rows and columns from either edge.
                    EXPECT_EQ(ReadScanLine(matrix, pattern, line, TSampleOrder::Scan), heights) << line;
                }
            }
        }
    }
}

TEST_F(Processes, AStoppedScanReportsTheStatisticsOfItsMeasuredPart)
{
    Connect();
    Client.Processes.StartTask(0);
    Tell(Message(TOp::Start, 1));
    Tell(Headers(1, 256, 256));
    // Heights of 100 + (line + point) nm, whose mean over 84 lines is 100 + 83 / 2 + 255 / 2.
    for (int line = 0; line < 84; ++line) {
        std::vector<quint16> samples(256);
        // Doubled because the Z scale is 0.5. The largest sample, 2 * (83 + 255) = 676, fits 16
        // bits.
        for (int point = 0; point < 256; ++point)
            samples[point] = static_cast<quint16>(2 * (line + point));
        Tell(Line(1, line, samples));
    }
    Client.Processes.StopTask();
    Tell(Message(TOp::Stop, 1));

    EXPECT_EQ(Notices, QStringList("Process finished!\nStopped: 84 of 256 lines kept."));
    ASSERT_EQ(Results.size(), 1u);
    const TPZRMatrixData topography = Results[0]->FindField("Topography", "Topography");
    EXPECT_EQ(topography->GetNy(), 84);
    // This is 269. Were the 172 lines that never came counted at their base height of 100, the
    // mean would fall to about 155.5.
    EXPECT_DOUBLE_EQ(CalcRoughnessStats(topography)->Zmean, 100 + 41.5 + 127.5);
}

TEST_F(Processes, StopCountsAtOnceButLinesOnTheirWayAreKept)
{
    Connect();
    // The ids 7 and -1 name no task and are ignored, and so is task 1 while task 0 is under way;
    // just one start goes out.
    Client.Processes.StartTask(7);
    Client.Processes.StartTask(-1);
    Client.Processes.StartTask(0);
    Client.Processes.StartTask(1);
    BeginScan(7);
    Client.Processes.StopTask();
    // A start goes out with run 0, since the instrument assigns the number; the stop must name the
    // 7 that its Start message brought.
    EXPECT_THAT(Sent, ElementsAre(BodyOf(Message(TOp::Start, 0)), BodyOf(Message(TOp::Stop, 7))));
    EXPECT_EQ(Client.Processes.RunningTaskId(), TProcessGroup::None);

    // This line left the instrument before the stop reached it, so it belongs to the run: sample 4
    // gives 102.
    Tell(Line(7, 1, {4, 4, 4}));
    Tell(Message(TOp::Stop, 7));
    EXPECT_THAT(Heights(Results.at(0)), ElementsAre(101, 107, 101, 102, 102, 102));
}

TEST_F(Processes, ALateFinishedReplyDoesNotEndTheNextRun)
{
    Connect();
    BeginScan(1);
    // Headers with a new number open run 2 even though no Start came before them. The Stop for run
    // 1 then arrives late and must be matched by its number.
    Tell(Headers(2));
    Tell(Message(TOp::Stop, 1));
    Tell(Line(2, 1, {6, 6, 6}));
    EXPECT_EQ(Client.Processes.RunningTaskId(), TProcessGroup::ScanMatrix);
    // The first line reads 100, the height of sample 0, which shows that nothing of run 1 was
    // carried over.
    EXPECT_THAT(Heights(Client.Recording.Raw()), ElementsAre(100, 100, 100, 103, 103, 103));
}

TEST_F(Processes, ARefusedStartIsNotReportedAsFinished)
{
    Connect();
    Client.Processes.StartTask(0);
    // A Stop with run 0 answers a request for which no run was ever begun, so the client becomes
    // free again without a notice.
    Tell(Message(TOp::Stop, 0));
    EXPECT_FALSE(Client.Processes.IsBusy());
    EXPECT_THAT(Notices, IsEmpty());
}

TEST_F(Processes, LinesAndHeadersAreHeldAgainstTheirBounds)
{
    Connect();
    TellValue(TDocCommon::Pattern, 1);
    Tell(Headers(1));
    // Pattern 1 scans along Y, so a 3 x 2 matrix has three lines of two samples.
    EXPECT_EQ(Client.Recording.Setup().TotalLines, 3);

    Tell(Line(1, 3, {9, 9}));
    Tell(Line(1, 0, {9, 9, 9}));
    // Hands over each message cut by one more byte at a time, down to an empty one. A reader that
    // checks only some of its fields would accept one of these and record a line or replace the
    // setup.
    for (const TOutgoing& whole : {Line(1, 0, {9, 9}), Headers(1, 5, 5)}) {
        for (QByteArray cut = BodyOf(whole); !cut.isEmpty();)
            Client.Link.HandleMessage(cut = cut.chopped(1));
    }
    EXPECT_TRUE(Client.Recording.MeasuredLines().IsEmpty());
    EXPECT_THAT(Heights(Client.Recording.Raw()), testing::Each(100));

    // One channel of 65535 x 65535 two-byte samples takes about 8.6 GB. The oversized run still
    // ends run 1, hence two notices, and the client itself tells the instrument to stop it.
    Tell(Headers(2, 65535, 65535));
    ASSERT_EQ(Notices.size(), 2);
    EXPECT_THAT(Notices[0].toStdString(),
                testing::StartsWith("Process finished!\nAnother run began: nothing was measured, so there is no sr"));
    EXPECT_TRUE(Notices[1].contains("more than 2 GiB"));
    EXPECT_EQ(Sent.last(), BodyOf(Message(TOp::Stop, 2)));
    EXPECT_FALSE(Client.Processes.IsBusy());
}

TEST_F(Processes, LevelingCoversAllShownLinesOrNoneAndSparesWhatWasHandedOver)
{
    // Leveling subtracts a straight line fitted to each scan line, not just its mean: 101, 107,
    // 101 has no slope and a mean of 103, while 100, 101, 102 is itself straight and becomes zero
    // throughout.
    const auto levelled = ElementsAre(-2, 4, -2, 0, 0, 0);
    const auto measured = ElementsAre(101, 107, 101, 100, 101, 102);
    Connect();
    BeginScan(1);
    // Switched on between the two lines, so the one already recorded has to be levelled as well.
    // The raw data must stay as measured.
    Client.Recording.SetLeveling(true);
    Tell(Line(1, 1, {0, 2, 4}));
    EXPECT_THAT(Heights(Client.Recording.Raw()), measured);
    Tell(Message(TOp::Stop, 1));
    EXPECT_THAT(Heights(Results.at(0), "Phase"), levelled);

    // Switching it off again brings the measured heights back on display, but the data set handed
    // over keeps the state it had when the run ended.
    Client.Recording.SetLeveling(false);
    EXPECT_THAT(Heights(Client.Recording.Shown()), measured);
    EXPECT_THAT(Heights(Results.at(0)), levelled);
}

TEST_F(Processes, ForceCurveBoundsFollowTheLoadAndOnlyATaskIsRecorded)
{
    Connect();
    TellValue(TDocArea::CurveTop, 100);
    TellValue(TDocArea::CurveBottom, -200);
    std::size_t charted = 0;
    QObject::connect(&Client.Processes.FvsD, &TProcFvsD::PointsReceived,
                     [&](std::span<const TCurvePoint> points) { charted += points.size(); });
    // Sends a curve of two forward points and one backward point, three numbers each: (0, 1, 2),
    // (3, 4, 5) and (6, 7, 8). Column 1 forward is thus 1, 4 and column 2 backward is 8.
    const auto measure = [this](int run) {
        TOutgoing curve = Message(TOp::Data, run, TProcess::ForceCurve).Put<quint32>(0).Put<quint32>(2).Put<quint32>(1);
        for (int i = 0; i < 9; ++i)
            curve.Put<double>(i);
        Tell(Message(TOp::Start, run, TProcess::ForceCurve));
        Tell(curve);
        Tell(Message(TOp::Stop, run, TProcess::ForceCurve));
    };

    Client.Processes.FvsD.StartForCharts();
    // Without the absolute setting the bounds are offsets from the load, here 32767: 32767 + 100 =
    // 32867 and 32767 - 200 = 32567.
    EXPECT_EQ(Sent.last(),
              BodyOf(Message(TOp::Start, 0, TProcess::ForceCurve).Put<quint16>(0).Put(32867.0).Put(32567.0)));
    measure(1);
    EXPECT_THAT(Results, IsEmpty());

    TellValue(TDocArea::Absolute, 1);
    Client.Processes.StartTask(3);
    // In absolute mode the same settings go out unchanged, and the word before them is 1 instead
    // of 0.
    EXPECT_EQ(Sent.last(), BodyOf(Message(TOp::Start, 1, TProcess::ForceCurve).Put<quint16>(1).Put(100.0).Put(-200.0)));
    measure(2);
    EXPECT_EQ(charted, 2u);
    EXPECT_THAT(TPTableData(Results.at(0)->FindField("Spectroscopy", "Spectroscopy")).ReadColumn(1), ElementsAre(1, 4));
    EXPECT_THAT(TPTableData(Results.at(0)->FindField("Spectroscopy", "Spectroscopy(bw)")).ReadColumn(2),
                ElementsAre(8));
}

TEST_F(Processes, APathStepMovesInXThenYAndOnlyTheMasterEstimates)
{
    TProcDrive& drive = Client.Processes.Drive;
    int percent = -1;
    QObject::connect(&drive, &TProcDrive::Progress, [&percent](int value) { percent = value; });
    Connect();
    // The first position is the target and the second the current one, so the path needs 10 in X
    // and then 4 in Y.
    TellPositions({{11, -3}, {1, 1}});
    drive.StepPath(true);
    // A single move is refused while a path step is under way, and nothing is sent for it.
    EXPECT_FALSE(drive.Move(TDriveDirection::Approach, 1));
    EXPECT_THAT(Sent, ElementsAre(BodyOf(Drive(TOp::Start, -2, 10, 0))));

    Tell(Drive(TOp::Start, -2, 10));
    Tell(Drive(TOp::Progress, 0, 2.5));
    // Progress carries the distance still to go: (10 - 2.5) / 10 is 75%.
    EXPECT_EQ(percent, 75);
    // The last 32 bytes are four doubles, the two positions. Only the current X has changed, to 1
    // + 7.5 = 8.5.
    EXPECT_THAT(TByteReader(Sent.last().right(32)).ReadArray<double>(4), ElementsAre(11, -3, 8.5, 1));
    // The end of the X leg is what sets off the Y leg.
    Tell(Drive(TOp::Stop, 0, 0));
    EXPECT_EQ(Sent.last(), BodyOf(Drive(TOp::Start, -3, 4, 0)));

    Client.Link.Disconnect();
    // A guest sees the same three messages but must send neither estimated positions nor a second
    // leg, as the master does that.
    Connect(false);
    Tell(Drive(TOp::Start, -2, 10));
    Tell(Drive(TOp::Progress, 0, 2.5));
    Tell(Drive(TOp::Stop, 0, 0));
    EXPECT_THAT(Sent, IsEmpty());
}

TEST(ChannelNames, PartnersAndLayersAreFoundByName)
{
    const IH<TZRDataSet> set = TZRDataSet::Create();
    const auto add = [&set](const QString& name) { return set->AddField("Z", name, {}); };
    // The backward partner of a layer has "(bw)" before the layer suffix. Layer 12 is there so
    // that its number is read whole and not mistaken for layer 2.
    IZRDataField *plain = add("Z"), *forward = add("Z_L2"), *backward = add("Z(bw)_L2"), *deeper = add("Z(bw)_L12");
    EXPECT_EQ(FindBackwardLayerField(forward), backward);
    EXPECT_EQ(FindBackwardLayerField(backward), nullptr);
    EXPECT_EQ(FindBackwardLayerField(plain), nullptr);
    // The search starts from a backward field and stays in that direction.
    EXPECT_EQ(FindLayerField(backward, 12), deeper);
    EXPECT_EQ(GetLayerNumber(deeper), 12);
    EXPECT_EQ(GetLayerNumber(plain), 0);
}

TEST(Recording, EstimatesTheTimeFromTheLinesThatItSaw)
{
    EXPECT_EQ(RemainingTime(50, {0, 9}, 100), 450);
    EXPECT_EQ(RemainingTime(50, {80, 89}, 100), 50);
    EXPECT_EQ(RemainingTime(50, {}, 100), 0);
}

TEST(Recording, NewLinesKeepApartWhereARunStartsAgainAndJoinWhereTheyMeet)
{
    struct TCase {
        std::vector<int> Lines;
        std::vector<std::pair<int, int>> Spans;
    };
    // Spans include both ends and come out in ascending order whatever the order of arrival. In 7,
    // 3, 5, 4, 6 the 4 joins 3 and 5, then the 6 joins 3-5 to 7.
    const TCase cases[] = {
        {{}, {}},
        {{4, 5, 6, 6}, {{4, 6}}},
        {{1021, 1022, 1023, 0, 1, 2}, {{0, 2}, {1021, 1023}}},
        {{7, 3, 5, 4, 6}, {{3, 7}}},
        {{9, 1, 5, 8, 2}, {{1, 2}, {5, 5}, {8, 9}}},
    };
    for (const auto& [lines, expected] : cases) {
        TLineSpans spans;
        for (const int line : lines)
            spans.Include(line);
        std::vector<std::pair<int, int>> held;
        for (const TLineSpan& span : spans.Spans())
            held.emplace_back(span.First, span.Last);
        EXPECT_EQ(held, expected) << testing::PrintToString(lines);
        // A line that arrives twice, like the 6 in the second case, counts once.
        EXPECT_EQ(spans.Count(), static_cast<int>(std::set(lines.begin(), lines.end()).size()));
    }
}

} // namespace
} // namespace zr::afmclient
