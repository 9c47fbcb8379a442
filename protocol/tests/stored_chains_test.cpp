/*
 * Checks that stored protocols replay to the same fields whichever naming their records use and
 * whichever way the view counts rows. A table of chains gives for each step how to run it, which
 * result it works on, its record and its result's name under three namings. The fixture runs a
 * chain live to get the reference content, builds the records for a chosen naming, and writes them
 * into a file that holds the measured field alone. The tests then restart the host, open that file
 * and compare what the replay made with the reference.
 */
#include "api/protocol.h"
#include "platform/system/delimited_text.h"
#include "platform/system/reg.h"
#include "protocol/core/stored_protocol.h"
#include "tests/support/test_bed.h"
#include "tests/support/view_selection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace zr::test {
namespace {

using enum TSelectionType;

// Must match the text that the companion asks on opening.
constexpr char ReplayQuestion[] = "Do you want process a protocol?";

/// How the results of a stored protocol were named when its records were made: as today, and by the previous
/// version with the view's Y axis counting upward from the last row and with its "Left-top axis" on.
enum TNaming { Today, UpwardAxis, LeftTopAxis };
// Indexed by TNaming, so the order has to follow its enumerators.
constexpr std::array NamingNames = {"today's naming", "the former naming, axis upward", "the former naming, left-top"};

// One row serves two purposes: Run, Parameters, Selection and Nodes drive the live run, while
// Source, Record and Names produce the stored records and the expected names.
struct TStep {
    /// A function, which runs as the command line runs it, or else a menu command on a selection.
    const char* Run;
    // Passed on for functions alone; menu steps leave it empty and take their input from the
    // selection.
    const char* Parameters;
    // None for functions, which take a rectangle, if they need one, from their parameters.
    TSelectionType Selection;
    // In samples, with rows counted from the top. Corners may come in either order, have fractions
    // or lie outside the field, as {-5, 2} and {12, 40} do on 40 by 30 samples.
    TSelPoints Nodes;
    /// The step whose result it works on; -1 for the measured field.
    int Source;
    /// The gate, "~" and the items of the record, "%1" standing for the name of the source.
    const char* Record;
    /// Of its result under each naming, as the host made them unique.
    std::array<const char*, 3> Names;
};

// A chain is run in order on a fresh data set. A step's Source is an index into Steps and has to
// be smaller than the step's own, because the live run looks it up among the results made so far.
struct TChain {
    const char* Name;
    std::vector<TStep> Steps;
};

const TChain Chains[] = {
    {"filter, leveling, impulse noise",
     {
         {"Filter: Medium",
          "/fx=6 /fy=2",
          None,
          {},
          -1,
          "zrfltqb~/fx=6 /fy=2 DataField=%1",
          {"Medium filter 6x2", "Medium filter 7x3", "Medium filter 7x3"}},
         {"Leveling :Line on X-direction",
          "",
          None,
          {},
          0,
          "zrleveling~NumCmd=0 Inside=0 DataField=%1 LevelingType=0",
          {"Leveling Line on X-direction", "Leveling Line on X-direction", "Leveling Line on X-direction"}},
         {"Filter: Pulse",
          "/fx=4 /fy=4 /ns=9",
          None,
          {},
          1,
          "zrfltqb~/fx=4 /fy=4 /ns=9 DataField=%1",
          {"Pulse filter 4x4", "Pulse filter 5x5", "Pulse filter 5x5"}},
         {"Leveling :Paraboloid",
          "",
          None,
          {},
          2,
          "zrleveling~NumCmd=5 Inside=0 DataField=%1 LevelingType=0",
          {"Leveling Paraboloid", "Leveling Paraboloid", "Leveling Paraboloid"}},
     }},
    {"flatten rectangles and lines, leveling on a rectangle",
     {
         {"Process/Flatten/Flatten",
          "",
          Rect,
          {{30.5, 20}, {10, 8}},
          -1,
          "zrflatten~DataField=%1 Rect=10;8;30;20",
          {"Flatten rect [10;8;30;20]", "Flatten rect [10;21;30;9]", "Flatten rect [10;8;30;20]"}},
         {"Leveling :Plane",
          "",
          None,
          {},
          0,
          "zrleveling~NumCmd=4 Inside=0 DataField=%1 LevelingType=0",
          {"Leveling Plane", "Leveling Plane", "Leveling Plane"}},
         {"Filter: Medium",
          "/fx=3 /fy=5 /r=2;3;20;25",
          None,
          {},
          1,
          "zrfltqb~/fx=3 /fy=5 /r=2;3;20;25 DataField=%1",
          {"Medium filter 3x5", "Medium filter 3x5", "Medium filter 3x5"}},
         {"Process/Flatten/Flatten",
          "",
          LineX,
          {{0, 12}},
          2,
          "zrflatten~DataField=%1 DirX=1 pos=12",
          {"Flatten X-line 12", "Flatten X-line 17", "Flatten X-line 12"}},
         {"Process/Flatten/Area on Y-direction",
          "",
          Rect,
          {{-5, 2}, {12, 40}},
          3,
          "zrflattenareaydir~DataField=%1 Rect=-5;2;12;40",
          {"Flatten rect [-5;2;12;40] on Y-direction", "Flatten rect [0;27;12;0] on Y-direction",
           "Flatten rect [0;2;12;29] on Y-direction"}},
         {"Process/Leveling/Line on Y-direction",
          "",
          Rect,
          {{2, 3}, {20, 25}},
          4,
          "zrleveling~NumCmd=1 Inside=0 DataField=%1 LevelingType=0 Points=2;3;20;25",
          {"Leveling Line on Y-direction by rect", "Leveling Line on Y-direction inside rect",
           "Leveling Line on Y-direction inside rect"}},
         {"Process/Flatten/Flatten",
          "",
          LineY,
          {{7, 0}},
          5,
          "zrflatten~DataField=%1 DirX=0 pos=7",
          {"Flatten Y-line 7", "Flatten Y-line 7", "Flatten Y-line 7"}},
     }},
    {"the same steps twice",
     {
         {"Filter: Medium",
          "/fx=4",
          None,
          {},
          -1,
          "zrfltqb~/fx=4 DataField=%1",
          {"Medium filter 4x3", "Medium filter 5x3", "Medium filter 5x3"}},
         {"Filter: Medium",
          "/fx=4",
          None,
          {},
          -1,
          "zrfltqb~/fx=4 DataField=%1",
          {"Medium filter 4x3 (2)", "Medium filter 5x3 (2)", "Medium filter 5x3 (2)"}},
         // Today's name of this result is the one that the former naming gave the first.
         {"Filter: Medium",
          "/fx=5",
          None,
          {},
          0,
          "zrfltqb~/fx=5 DataField=%1",
          {"Medium filter 5x3", "Medium filter 5x3 (3)", "Medium filter 5x3 (3)"}},
         {"Leveling :Plane",
          "",
          None,
          {},
          0,
          "zrleveling~NumCmd=4 Inside=0 DataField=%1 LevelingType=0",
          {"Leveling Plane", "Leveling Plane", "Leveling Plane"}},
         {"Leveling :Plane",
          "",
          None,
          {},
          1,
          "zrleveling~NumCmd=4 Inside=0 DataField=%1 LevelingType=0",
          {"Leveling Plane (2)", "Leveling Plane (2)", "Leveling Plane (2)"}},
         {"Process/Flatten/Flatten",
          "",
          Rect,
          {{3, 3}, {9, 9}},
          3,
          "zrflatten~DataField=%1 Rect=3;3;9;9",
          {"Flatten rect [3;3;9;9]", "Flatten rect [3;26;9;20]", "Flatten rect [3;3;9;9]"}},
         {"Process/Flatten/Flatten",
          "",
          Rect,
          {{3, 3}, {9, 9}},
          4,
          "zrflatten~DataField=%1 Rect=3;3;9;9",
          {"Flatten rect [3;3;9;9] (2)", "Flatten rect [3;26;9;20] (2)", "Flatten rect [3;3;9;9] (2)"}},
         {"Filter: Pulse",
          "",
          None,
          {},
          6,
          "zrfltqb~/ns=7 DataField=%1",
          {"Pulse filter 3x3", "Pulse filter 3x3", "Pulse filter 3x3"}},
     }},
};

/// Samples that every step changes: a slope, waves, a bowl and spikes, on 40 by 30 so that rows read otherwise
/// from the bottom.
const TMatrixFixture Scan{.Nx = 40, .Ny = 30, .Height = [](int x, int y) {
                              // The last term makes the spikes: it adds 40 where x * 7 + y * 13 is
                              // a multiple of 17, as at (0, 0) and at (3, 1), where the sum is 34.
                              return 0.7 * x - 0.2 * y + 5 * std::sin(0.4 * x) + 0.03 * (x - 20) * (y - 15)
                                     + ((x * 7 + y * 13) % 17 ? 0 : 40);
                          }};

using TContent = std::vector<std::pair<QString, std::vector<double>>>;

// Each test writes its file from one host session and opens it in another, so nothing but the file
// carries over.
class StoredChains : public testing::Test, protected TTestBed {
protected:
    StoredChains() : TTestBed({"zrfltqb", "zrfltn", "zrleveling", "zrprot", "zrv2d"}) {}

    /// New views count rows from the top, or upward from the last row.
    void StartWithAxis(bool leftTop)
    {
        // The setting has to be flushed before the restart, so that the new session finds it when
        // it makes its views. Restarting also closes the data sets of the session before.
        TReg reg;
        reg.WriteBool(Host().GetBasePath() + "\\View2D", "LeftTopAxis", leftTop);
        ASSERT_TRUE(reg.Flush());
        Restart();
    }

    // Ordered by age, so the measured field is entry 0 and the result of step n is entry n + 1.
    // The tests rely on this to index and to cut the list.
    static TContent ContentOf(IZRDataSet* dataSet)
    {
        TContent content;
        for (IZRDataField* field : dataSet->ListFieldsByAge())
            content.emplace_back(field->GetName(), TPZRMatrixData(field)->ReadValues());
        return content;
    }

    /// Runs the chain as a user does today, and answers the records that it left.
    QStringList RunToday(const TChain& chain, TContent& content)
    {
        IZRDataSet* dataSet = AddMatrix(Scan)->GetDataSet();
        std::vector<IZRDataField*> results;
        for (const TStep& step : chain.Steps) {
            // Source -1 takes the oldest field, which is the measured one. A source that has not
            // been made yet makes at() throw.
            IZRDataField* source = step.Source < 0 ? dataSet->ListFieldsByAge().front() : results.at(step.Source);
            // A slash marks a menu path. Function names such as "Leveling :Plane" have none, and
            // the slashes in their parameters are not looked at here.
            if (QString(step.Run).contains('/')) {
                SelectInView(*this, source, step.Selection, step.Nodes);
                Trigger(step.Run);
            } else {
                Host().SetActiveDataField(source);
                EXPECT_TRUE(Host().RunFunction(step.Run, step.Parameters)) << step.Run;
            }
            // Relies on each step making its result the active field; later steps find it here by
            // their Source.
            results.push_back(Host().ActiveDataField());
        }
        content = ContentOf(dataSet);
        // A data set without a protocol gives an empty list, which then shows as an ordinary
        // mismatch in the comparison.
        return Service<IProtocol>().GetProtocol(dataSet).value_or(QStringList());
    }

    /// The records of the chain, each naming its source as `naming` did.
    static QStringList RecordsOf(const TChain& chain, TNaming naming)
    {
        QStringList records;
        for (const TStep& step : chain.Steps) {
            // The name is the one that the source step's result had under the chosen naming, not
            // the one it would get today.
            const QString source = step.Source < 0 ? Scan.Name : chain.Steps.at(step.Source).Names.at(naming);
            const QString record(step.Record);
            // Just the items after "~" are split and joined; the gate in front is kept as it
            // stands.
            const qsizetype mark = record.indexOf('~');
            QStringList items = SplitDelimited(record.mid(mark + 1), u' ');
            // Filled in after the split, because source names contain spaces and would fall apart
            // into several items. Joining then quotes the whole item: the second step of the first
            // chain becomes zrleveling~NumCmd=0 Inside=0 "DataField=Medium filter 7x3"
            // LevelingType=0 under the former namings.
            items.replaceInStrings("%1", source);
            records.append(record.left(mark + 1) + JoinDelimited(items, u' '));
        }
        return records;
    }

    /// A file of the measured field alone, with `records` as its stored protocol.
    QString WriteFile(const QStringList& records)
    {
        IZRDataSet* dataSet = AddMatrix(Scan)->GetDataSet();
        // Set directly on the data set, without the save command, so that the file can hold
        // records that no step run today would leave.
        protocol::StoreProtocol(*dataSet, records);
        // The same path is used for each file, so a later call replaces the earlier one. Callers
        // restart before opening it, since the data set made here is still open.
        const QString path = Path("stored.vrx");
        EXPECT_TRUE(Host().SaveDataSet(dataSet, path));
        return path;
    }
};

TEST_F(StoredChains, ReplayEveryStepUnderEitherNamingAndAxis)
{
    for (const TChain& chain : Chains) {
        SCOPED_TRACE(chain.Name);
        // Today the names and records do not depend on how the view counts its rows.
        TContent today;
        // The first pass provides the reference and the second is compared with it.
        for (const bool leftTop : {false, true}) {
            StartWithAxis(leftTop);
            TContent made;
            EXPECT_EQ(RunToday(chain, made), RecordsOf(chain, Today)) << "left-top axis " << leftTop;
            // Has to stop the test on a mismatch, because the loop below indexes by step.
            ASSERT_EQ(made.size(), chain.Steps.size() + 1);
            for (std::size_t step = 0; step < chain.Steps.size(); ++step)
                EXPECT_EQ(made[step + 1].first, chain.Steps[step].Names[Today]);
            if (leftTop) {
                EXPECT_EQ(made, today);
            }
            today = made;
        }

        // Six replays for each chain: three namings, each with both settings of the axis.
        for (const TNaming naming : {Today, UpwardAxis, LeftTopAxis}) {
            for (const bool leftTop : {false, true}) {
                SCOPED_TRACE(QString("%1, replayed with the left-top axis %2")
                                 .arg(NamingNames.at(naming), leftTop ? "on" : "off")
                                 .toStdString());
                // The file is written under one setting and opened under the other, so a replay
                // that used the view's current axis to read the rows would give other samples.
                StartWithAxis(leftTop);
                const QString path = WriteFile(RecordsOf(chain, naming));
                StartWithAxis(!leftTop);
                ExpectMessage(ReplayQuestion, QMessageBox::Yes);
                // Names are compared too: whatever naming the records use for their sources, the
                // replayed results carry today's names.
                EXPECT_EQ(ContentOf(Host().OpenFile(path)), today);
            }
        }
    }
}

TEST_F(StoredChains, ReplayedResultsGiveTheirRowsBothWaysWhicheverWayNewViewsCount)
{
    // The second record takes the result of the first as its source. On 30 rows, 1 and 6 from the
    // top are 28 and 23 from the bottom, and 3 and 9 are 26 and 20.
    const QString path = WriteFile(
        {"zrfltqb~/r=2;1;8;6 DataField=Topography", R"(zrflatten~"DataField=Medium filter 3x3" Rect=3;3;9;9)"});
    // A description outlives the axis of any view, which may be turned, so it gives the rows both ways.
    const QStringList descriptions = {
        "Topography", "Medium filter 3x3 inside rect (2;1 - 8;6) from the top, (2;28 - 8;23) from the bottom",
        "Flatten rect [3;3;9;9], samples [3;3;9;9] from the top, [3;26;9;20] from the bottom"};
    for (const bool leftTop : {false, true}) {
        StartWithAxis(leftTop);
        ExpectMessage(ReplayQuestion, QMessageBox::Yes);
        QStringList made;
        for (IZRDataField* field : Host().OpenFile(path)->ListFieldsByAge())
            made.append(field->GetDescription());
        EXPECT_EQ(made, descriptions) << "left-top axis " << leftTop;
    }
}

TEST_F(StoredChains, AReplayWithoutASourceStopsAndSaysWhere)
{
    const TChain& chain = Chains[0];
    TContent today;
    // Run for its content; the records it answers are replaced by those of the former naming
    // below.
    RunToday(chain, today);

    QStringList records = RecordsOf(chain, UpwardAxis);
    // Index 2 is the pulse filter, reported as step 3 of 4. No step of this chain makes a field of
    // the new name, so the source cannot be found under either naming.
    records[2].replace("Leveling Line on X-direction", "Leveling Line on Y-direction");
    const QString path = WriteFile(records);
    Restart();
    ExpectMessage(ReplayQuestion, QMessageBox::Yes);
    // The message gives today's name of the step, 4x4, although the records follow the naming that
    // called it 5x5.
    ExpectMessage("The protocol stops at step 3 of 4, Pulse filter 4x4: its source field "
                  "\"Leveling Line on Y-direction\" is not in the data set.\nThe 2 steps replayed before it stay.");
    IZRDataSet* dataSet = Host().OpenFile(path);
    // The measured field and the results of the two steps before the stop. The fourth step must
    // not have run.
    today.resize(3);
    EXPECT_EQ(ContentOf(dataSet), today);
}

} // namespace
} // namespace zr::test
