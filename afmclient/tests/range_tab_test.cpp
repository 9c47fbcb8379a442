/*
 * Works the area, positioning and force curve controls of one panel tab with mouse and keyboard
 * and compares the values that go out with lists of ids and numbers. SetUp connects a served bed,
 * turns the log on and brings the tab to the front. The SentBy helpers act on a control and then
 * call TakeSent, which waits for the answers, reads the log and clears it. A list therefore also
 * holds whatever an earlier step sent without taking it, so the order of the steps matters.
 */
#include "afmclient/tests/tab_fixture.h"
#include "platform/widgets/area_selectors.h"
#include "platform/widgets/chart.h"
#include "platform/widgets/slider.h"

#include <QTabBar>

#include <gmock/gmock.h>

namespace zr::afmclient {
namespace {

using test::WaitFor;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class RangeTab : public TTabFixture {
protected:
    void SetUp() override { Open(1, "frmArea"); }

    // Both ends are given in the selector's own values and turned into whole pixels of imgArea, so
    // the values that come back are rounded and have to be compared through At.
    TSent SentByDrag(const QString& selector, TDPoint from, TDPoint to)
    {
        const auto& figure = Own<TGQAreaSelector>(selector);
        test::Drag(Own("imgArea"), figure.ValueToPixel(from).value(), figure.ValueToPixel(to).value());
        return TakeSent();
    }

    /// To a pixel of the picture.
    static auto At(int id, double value) { return Pair(id, DoubleNear(value, 110)); }

    // Waits for the displayed position and for the Up button to be enabled, then syncs, so that
    // the next move starts after this one has ended. A failed wait leaves just this helper, and
    // the test goes on.
    void MoveTo(const QString& button, const QString& x, const QString& y)
    {
        test::Click(Own(button));
        ASSERT_TRUE(WaitFor(
            [&] { return Text("edDrvCurX") == x && Text("edDrvCurY") == y && Own("sbtDriveMoveUp").isEnabled(); }));
        Sync();
    }
};

TEST_F(RangeTab, ADrawnAreaIsSentAndScanned)
{
    EXPECT_EQ(Text("edMtrStep"), "39 : 39");
    EXPECT_EQ(SentByEntry("edMtrNumPointX", 16), (TSent{{1, 16}}));
    // A typed 2 goes out as 8. On a side of 10000 the steps are then 10000 / 16 = 625 and 10000 /
    // 8 = 1250.
    EXPECT_EQ(SentByEntry("edMtrNumPointY", 2), (TSent{{2, 8}}));
    EXPECT_EQ(Text("edMtrStep"), "625 : 1250");

    test::Click(Own("chkMtrSquare"));
    // The drag is 3000 wide and 1000 high. The height follows the width, so id 6 goes out as 2000
    // + 3000 = 5000. The click on the box was not taken, so the four elements also show that it
    // sends nothing itself.
    const TSent sent = SentByDrag("selAreaRect", {1000, 2000}, {4000, 3000});
    ASSERT_THAT(sent, ElementsAre(At(3, 1000), At(4, 4000), At(5, 2000), At(6, 5000)));
    EXPECT_EQ(Text("edMtrWidth"), Text("edMtrHeight"));

    const simulator::TMatrixPlan plan(simulator::TProcess::ScanMatrix, Instrument.Parameters());
    ExpectSamples(TAfmBed::Run("TaskScanMatrixBtn"), plan);

    auto& picture = Own<TGQBufferedImage>("imgArea");
    const QPoint inside = Own<TGQAreaSelector>("selAreaRect").ValueToPixel(TDPoint{2500, 3500}).value();
    const TColor blank = picture.PixelColor(inside);
    Find<QAction>("miSendToDar", &Find<QWidget>("frmView2D1")).trigger();
    EXPECT_NE(picture.PixelColor(inside), blank);
}

TEST_F(RangeTab, LinesAndPointsAreDrawnOrTyped)
{
    Own<QTabBar>("tbcArea").setCurrentIndex(1);
    EXPECT_THAT(SentByDrag("selAreaLine", {1000, 2000}, {4000, 6000}),
                ElementsAre(At(22, 1000), At(23, 2000), At(24, 4000), At(25, 6000)));
    // Typed ends are kept without pixel rounding: (0, 0) to (3000, 4000) is 5000 long, and 100
    // points make a step of 50.
    for (const auto& [edit, value] :
         {std::pair{"edLnPoint1x", 0}, {"edLnPoint1y", 0}, {"edLnPoint2x", 3000}, {"edLnPoint2y", 4000}})
        SentByEntry(edit, value);
    EXPECT_EQ(SentByEntry("edLnNumPoints", 100), (TSent{{21, 100}}));
    EXPECT_EQ(Own<TGQLineSelector>("selAreaLine").Points()[1], (TDPoint{3000, 4000}));
    EXPECT_EQ(Text("edLnWidth") + ' ' + Text("edLnStep"), "5000 50");

    Own<QTabBar>("tbcArea").setCurrentIndex(0);
    EXPECT_THAT(SentByDrag("selAreaPoint", {0, 0}, {7000, 900}), ElementsAre(At(26, 7000), At(27, 900)));
}

TEST_F(RangeTab, ZoomingIsUndoneAndRedoneWithoutChangingTheArea)
{
    const TSent whole{{7, 0}, {8, 20000}, {9, 0}, {10, 20000}};
    const TSent area{{7, 5000}, {8, 15000}, {9, 5000}, {10, 15000}};
    const auto& selector = Own<TGQRectSelector>("selAreaRect");
    EXPECT_EQ(SentByClick("sbtZoom"), area);
    // 1000 lies outside the zoomed range, which begins at 5000. The range must stay put, and the
    // new left side must survive the undo, redo and reset below.
    SentByEntry("edMtrLeft", 1000);
    Choose("cobMode", 1);
    TakeSent();
    EXPECT_EQ(selector.Range(), (TAreaRect{5000, 5000, 15000, 15000}));

    EXPECT_EQ(SentByClick("sbtZoomUndo"), whole);
    EXPECT_FALSE(Own("sbtZoomUndo").isEnabled());
    EXPECT_EQ(SentByClick("sbtZoomRedo"), area);
    EXPECT_EQ(SentByClick("sbtReset"), whole);
    EXPECT_EQ(selector.Selection(), (TAreaRect{1000, 5000, 15000, 15000}));
    EXPECT_FALSE(Own("sbtZoomUndo").isEnabled() || Own("sbtZoomRedo").isEnabled());
    EXPECT_THAT(SentByClick("sbtFileOpen"), IsEmpty());
}

TEST_F(RangeTab, StoredPositionsAreVisitedDraggedAndDeleted)
{
    // A typed 8 goes out as 1.
    EXPECT_EQ(SentByEntry("edDrvNumSteps", 8), (TSent{{1, 1}}));
    SentByClick("sbtDrvStore");
    MoveTo("sbtDriveMoveRight", "1", "0");
    MoveTo("sbtDriveMoveUp", "1", "1");
    SentByClick("sbtDrvStore");
    // The current position has just been stored, so it cannot be stored again, and as the newest
    // one it has nothing after it to redo.
    EXPECT_FALSE(Own("sbtDrvStore").isEnabled() || Own("sbtDrvRetRedo").isEnabled());
    MoveTo("sbtDrvRetUndo", "0", "0");
    MoveTo("sbtDrvRetRedo", "1", "1");

    // The farthest position lies 5 pixels inside the map.
    QWidget& map = Own("imgDrvMap");
    const QPoint origin(map.width() / 2, map.height() / 2);
    // Screen y grows downwards, so dragging the mark of (0, 0) here turns it into (0, -1), which
    // the next undo visits.
    const QPoint below = origin + QPoint(0, origin.y() - 5);
    test::Drag(map, origin, below);
    Sync();
    MoveTo("sbtDrvRetUndo", "0", "-1");
    test::Click(map, below, {}, Qt::RightButton);
    Sync();
    EXPECT_TRUE(Own("sbtDrvStore").isEnabled());
    SentByClick("sbtDrvClear");
    EXPECT_FALSE(Own("sbtDrvClear").isEnabled() || Own("sbtDrvRetUndo").isEnabled());
}

TEST_F(RangeTab, CurveLimitsKeepTheirGapAndTheirPlace)
{
    // -99 leaves too small a gap and -200 goes out instead; -100 just keeps the gap.
    EXPECT_EQ(SentByEntry("edFvsdBottom", -99), (TSent{{17, -200}}));
    EXPECT_EQ(SentByEntry("edFvsdBottom", -100), (TSent{{17, -100}}));

    SentByClick("chkFvsdCoupled");
    auto& slider = Own<TGQMultiSlider>("sldFvsdLimit");
    // The pointer asks for 400 more, but the coupled bottom limit stops at 0. Both limits move by
    // 100, from 100 and -100 to 200 and 0.
    test::Drag(slider, slider.PositionToPixel(100), slider.PositionToPixel(500));
    EXPECT_EQ(TakeSent(), (TSent{{16, 200}, {17, 0}}));

    // The load reads about 500, which is 50 %.
    const auto about = [](int id, double value) { return Pair(id, DoubleNear(value, 4)); };
    // Switching to absolute adds the reading: 200 + 500 = 700 for the distance limits and -50 + 50
    // = 0 for the loads. Switching back subtracts it again.
    EXPECT_THAT(SentByClick("chkFvsdAbsolute"),
                ElementsAre(Pair(12, 1), about(16, 700), about(17, 500), about(18, 0), about(19, 70)));
    auto& chart = Find<TGQChart>("chrtSetPoint");
    EXPECT_NEAR(chart.Selectors()[0].Pos(), 700, 4);
    EXPECT_THAT(SentByClick("chkFvsdAbsolute"),
                ElementsAre(Pair(12, 0), about(16, 200), about(17, 0), about(18, -50), about(19, 20)));

    auto& own = Own<TGQChart>("chrtFvsD");
    const auto pixel = [&own](double z) { return QPoint(own.ValueToPixel({z, 0}).x(), own.GraphRect().center().y()); };
    // This chart shows absolute positions even in relative mode: the bottom limit 0 stands at 500,
    // and at 300 it is -200.
    test::Drag(own, pixel(500), pixel(300));
    EXPECT_THAT(TakeSent(), ElementsAre(Pair(17, DoubleNear(-200, 10))));

    EXPECT_EQ(SentByClick("rbFvsdSetPoint"), (TSent{{11, 1}}));
    EXPECT_FALSE(Own("sbtGetCurve").isEnabled() || slider.isVisible() || chart.Selectors()[0].IsVisible());
    EXPECT_EQ(SentByEntry("edFvsdTopLoad", -10), (TSent{{18, -10}}));
}

TEST_F(RangeTab, EachCurveReplacesTheLastOnBothCharts)
{
    // The second curve is the shorter one, so points left over from the first would show in the
    // count: 80 if appended, 50 if partly overwritten.
    for (const int points : {50, 30}) {
        SentByEntry("edtFvsdNumPoints", points);
        Press("sbtGetCurve");
        EXPECT_EQ(Text("sbtGetCurve"), "STOP");
        EXPECT_FALSE(Find<QWidget>("tsControl").isEnabled() || Own("gbXYPos").isEnabled());
        ASSERT_TRUE(WaitFor([this] { return Text("sbtGetCurve") == "GET CURVE"; }));
        for (const char* chart : {"chrtFvsD", "chrtSetPoint"})
            EXPECT_EQ(Find<TGQChart>(chart).Series(1).Count(), points) << chart;
    }
    EXPECT_TRUE(Find<QWidget>("tsControl").isEnabled());
    EXPECT_THAT(OpenSets(), IsEmpty());

    // Started with START, the same curve leaves the Control tab, and so its STOP, usable.
    Choose("cobTask", 3);
    ExpectMessage("Scanning spectroscopy at point finished!");
    Press("sbtStartProcess");
    EXPECT_TRUE(Find<QWidget>("sbtStartProcess").isEnabled() && Find<QWidget>("tsGenerator").isEnabled());
    ASSERT_TRUE(WaitFor([this] { return AllAnswered(); }));
    EXPECT_EQ(OpenSets().size(), 1u);
}

} // namespace
} // namespace zr::afmclient
