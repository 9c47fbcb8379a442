#include "afmclient/processes/resonance.h"
#include "afmclient/tests/tab_fixture.h"
#include "platform/data/table_data.h"
#include "platform/widgets/chart.h"
#include "platform/widgets/slider.h"
#include "simulator/instrument/cantilever.h"

#include <QRadioButton>

#include <gmock/gmock.h>

namespace zr::afmclient {
namespace {

using test::WaitFor;

class DynamicTab : public TTabFixture {
protected:
    void SetUp() override { Open(2, "frmGen"); }

    void Sweep()
    {
        Press("sbtGetFreqSweep");
        EXPECT_FALSE(Own("edFreqSweepStart").isEnabled() || Own("edGnAmplitude").isEnabled());
        ASSERT_TRUE(WaitFor([this] { return Text("sbtGetFreqSweep") == "GET FREQ SWEEP"; }));
    }
};

TEST_F(DynamicTab, EachControlSendsItsParameterOnce)
{
    const std::pair<const char*, int> edits[] = {
        {"edGnAmplitude", 2}, {"edGnFrequency", 5}, {"edGnPhase", 6},     {"edFreqSweepNumPoints", 13},
        {"edGnGainDefl", 14}, {"edGnGainTors", 15}, {"edGnGainAmpl", 16}, {"edFreqSweepDelay", 18},
    };
    for (const auto& [edit, id] : edits)
        EXPECT_EQ(SentByEntry(edit, 33), (TSent{{id, 33}})) << edit;
    EXPECT_EQ(SentByClick("rbGnModeTuningFork"), (TSent{{7, 2}}));
    EXPECT_EQ(SentByClick("rbReduct20"), (TSent{{8, 20}}));
    EXPECT_EQ(SentByClick("chkFvsdHW"), (TSent{{19, 1}}));

    Set("Generator", "Reduct", {3, 8}, 19.99);
    Set("Generator", "Right bound", {3, 4}, 60);
    EXPECT_EQ(TakeSent(), (TSent{{8, 19.99}, {4, 60}}));
    EXPECT_TRUE(Own<QRadioButton>("rbReductNone").isChecked());
    EXPECT_EQ(Own<TGQMultiSlider>("sldGnBounds").ItemPosition(1), -60);
    EXPECT_EQ(Text("edGnDownBound"), "60");
}

TEST_F(DynamicTab, TheEditedEndKeepsItsDistanceAndZoomsCanBeUndone)
{
    EXPECT_EQ(SentByEntry("edFreqSweepStart", 114500), (TSent{{9, 114000}}));
    auto& chart = Own<TGQChart>("chrtFreqSweep");
    const QRect plot = chart.GraphRect();
    test::Drag(chart, {plot.right(), plot.center().y()}, plot.center());
    EXPECT_EQ(TakeSent(), (TSent{{10, 115000}}));

    EXPECT_EQ(SentByClick("sbtZoom"), (TSent{{11, 114000}, {12, 115000}}));
    EXPECT_EQ(chart.BottomAxis().Minimum(), 114000);
    EXPECT_FALSE(Own("sbtZoom").isEnabled());

    // On the way back the stop arrives while the start still lies above it.
    SentByEntry("edFreqSweepStop", 300000);
    SentByEntry("edFreqSweepStart", 200000);
    EXPECT_EQ(SentByClick("sbtZoomUndo"), (TSent{{12, 115000}, {11, 95000}, {10, 115000}, {9, 114000}}));
    EXPECT_EQ(Text("edFreqSweepStart") + ' ' + Text("edFreqSweepStop"), "114000 115000");
    EXPECT_EQ(SentByClick("sbtZoomRedo"), (TSent{{12, 115000}, {11, 114000}, {10, 300000}, {9, 200000}}));
    EXPECT_EQ(SentByClick("sbtReset"), (TSent{{11, 0}, {12, 500000}, {9, 0}, {10, 500000}}));
}

TEST_F(DynamicTab, ASweepFindsTheResonanceAndIsExported)
{
    RecordViews();
    EXPECT_FALSE(Own("sbtFs2Object").isEnabled());
    Sweep();
    Sweep();
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
    const std::vector<TDPoint>& curve = Own<TGQChart>("chrtFreqSweep").Series(0).Points();
    ASSERT_EQ(curve.size(), 1000);
    const double frequency = Text("edGnFrequency").toDouble();
    EXPECT_NEAR(frequency, simulator::ResonanceFrequency, 20);
    EXPECT_NEAR(QFactor(curve, frequency), simulator::QualityFactor, 0.02 * simulator::QualityFactor);

    ExpectFile(Path("sweep.txt"), 2);
    Press("sbtSaveFreqSweep");
    EXPECT_TRUE(test::ReadText(Path("sweep.txt")).contains("\n115000\t"));
    ExpectFile(Path("sweep.jpg"), 1);
    Press("sbtSaveFreqSweep");
    EXPECT_FALSE(QImage(Path("sweep.jpg"), "JPEG").isNull());
    // No file can be made there.
    ExpectFile(UnwritablePath("sweep.txt"), 2);
    ExpectMessage("sweep.txt");
    Press("sbtSaveFreqSweep");
    EXPECT_TRUE(OpenSets().empty());

    Press("sbtFs2Object");
    ASSERT_EQ(OpenSets().size(), 1);
    ASSERT_EQ(Views.Table, OpenSets()[0]->FindField("FreqSweep", "data"));
    const TPTableData table = Views.Table;
    EXPECT_EQ(table.GetData(0, 999), 115000);
    EXPECT_NEAR(table.GetData(1, 475), curve[475].y, 1e-3);
    EXPECT_NEAR(table.GetData(2, 999), 179, 1);
}

} // namespace
} // namespace zr::afmclient
