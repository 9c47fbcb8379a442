/*
 * Tests the line series and the spline as plain data, then the chart that shows them, and last the
 * dialog built on a chart. The chart tests share a fixture with a visible chart of fixed size;
 * they give places as axis values, which are turned into pixels by the chart's current ranges.
 * Results are read from the axes, from counted signals, or from the colours of a saved picture.
 */
#include "platform/widgets/chart.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/nc_check_graph.h"
#include "platform/widgets/spline.h"
#include "tests/support/input.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace zr {
namespace {

TEST(LineSeries, InterpolatesAndSearches)
{
    TGQLineSeries series;
    EXPECT_EQ(series.X2Y(1), 0);
    EXPECT_FALSE(series.Bounds());

    // The point without a finite Y keeps its place in the order but takes no part in values or
    // bounds: at 3 the curve holds the 20 of the point before it. Beyond the ends the first or
    // last value goes on.
    series.SetPoints({{0, 10}, {2, 20}, {4, NAN}, {6, -4}, {8, 0}});
    for (const auto& [x, y] : {std::pair{0.5, 12.5}, {2, 20}, {3, 20}, {6, -4}, {7, -2}, {-5, 10}, {1e300, 0}})
        EXPECT_DOUBLE_EQ(series.X2Y(x), y) << x;
    EXPECT_EQ(series.Bounds()->MinY, -4);
    // Indices of the last point at or before the value and of the first at or after it. They meet
    // on a point, and run to -1 and to the count of points outside the data.
    EXPECT_EQ(std::pair(series.LowerBound(3), series.UpperBound(3)), std::pair(1, 2));
    EXPECT_EQ(std::pair(series.LowerBound(2), series.UpperBound(2)), std::pair(1, 1));
    EXPECT_EQ(std::pair(series.LowerBound(-1), series.UpperBound(9)), std::pair(-1, 5));

    // Points may come unsorted and share an X. The line from (0, 8) must run to the first point
    // given at 4, which makes 8 - 8 / 4 = 6 at 1; running to the later one would give 31.
    series.SetPoints({{4, 0}, {0, 8}});
    series.Add(4, 100);
    EXPECT_DOUBLE_EQ(series.X2Y(1), 6);
}

TEST(Spline, PassesThroughItsPointsAndFollowsASmoothCurve)
{
    std::vector<QPointF> sine;
    for (int i = 0; i <= 12; ++i)
        sine.emplace_back(1000 + i, std::sin(i * M_PI / 6));
    for (const int degree : {3, 4, 5}) {
        // The parameter counts points, not distance: At(t) lies at X = 1000 + t, and a quarter of
        // the way between the two points below gives Y = 2. Two points are enough for any of the
        // degrees, and make a straight line.
        const TSpline spline(sine, degree);
        for (double t = 0; t <= 12; t += 0.25) {
            EXPECT_NEAR(spline.At(t).x(), 1000 + t, 1e-6);
            EXPECT_NEAR(spline.At(t).y(), std::sin(t * M_PI / 6), t == std::floor(t) ? 1e-6 : 3e-4) << degree;
        }
        const QPointF pair[] = {{0, 0}, {4, 8}};
        EXPECT_NEAR(TSpline(pair, degree).At(0.25).y(), 2, 1e-6);
    }
}

class Chart : public testing::Test {
protected:
    Chart()
    {
        FChart.resize(500, 300);
        FChart.show();
    }

    // Both ends are converted before the mouse moves, so a drag that changes the ranges does not
    // shift its own target. The ranges must be set before the call.
    void Drag(TDPoint from, TDPoint to, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        test::Drag(FChart, FChart.ValueToPixel(from), FChart.ValueToPixel(to), modifiers, button);
    }

    /// Whether the red curve is at `value` or on a neighbouring pixel.
    bool IsRedAt(TDPoint value)
    {
        const QImage image = FChart.SaveToBitmap();
        const QPoint center = FChart.ValueToPixel(value);
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                // The picture is in device pixels and the chart's coordinates are not, hence the
                // factor. Comparing red with green rules out white, greys and green, where red is
                // not the larger.
                const QColor color = image.pixelColor((center + QPoint(dx, dy)) * image.devicePixelRatio());
                if (color.red() > color.green() + 60)
                    return true;
            }
        }
        return false;
    }

    static std::pair<double, double> RangeOf(const TGQAxis& axis) { return {axis.Minimum(), axis.Maximum()}; }

    TGQChart FChart;
};

TEST_F(Chart, AxesFollowTheirSeriesUntilAnEndIsFixed)
{
    TGQLineSeries& left = FChart.AddSeries();
    TGQLineSeries& right = FChart.AddSeries();
    right.SetOnRightAxis(true);
    left.SetPoints({{1, 0}, {3, 100}, {INFINITY, 1e9}});
    right.Add(7, -50);
    // The infinite point is left out. The vertical axes add 2% of the span at each end, so 0 to
    // 100 becomes -2 to 102; the lone value -50 has no span and gets a tenth of its size on both
    // sides.
    EXPECT_EQ(RangeOf(FChart.BottomAxis()), std::pair(1.0, 7.0));
    EXPECT_EQ(RangeOf(FChart.LeftAxis()), std::pair(-2.0, 102.0));
    EXPECT_EQ(RangeOf(FChart.RightAxis()), std::pair(-55.0, -45.0));

    // Fixes one end, while the minimum still follows the data down to -1. Turning automatic
    // scaling on again further below also frees this end.
    FChart.BottomAxis().SetMaximum(5);
    FChart.LeftAxis().SetAutoScale(false);
    left.Add(-1, 1000);
    EXPECT_EQ(RangeOf(FChart.BottomAxis()), std::pair(-1.0, 5.0));
    EXPECT_EQ(RangeOf(FChart.LeftAxis()), std::pair(-2.0, 102.0));

    FChart.BottomAxis().SetAutoScale(true);
    FChart.DeleteSeries(1);
    EXPECT_EQ(RangeOf(FChart.BottomAxis()), std::pair(-1.0, 3.0));
}

TEST_F(Chart, ThinningKeepsASinglePeakAndLeavesGapsOpen)
{
    std::vector<TDPoint> points;
    // Over 200 points fall on one pixel column, so the chart has to thin them. The peak is a
    // single point and must survive as a vertical line down to zero, which the check at half
    // height finds.
    for (int i = 0; i < 100000; ++i)
        points.push_back({1.0 * i, i == 30011 ? 1 : i > 60000 && i < 70000 ? NAN : 0});
    FChart.AddSeries().SetPoints(points);
    EXPECT_TRUE(IsRedAt({30011, 1}));
    EXPECT_TRUE(IsRedAt({30011, 0.5}));
    EXPECT_FALSE(IsRedAt({32000, 0.5}));
    EXPECT_TRUE(IsRedAt({50000, 0}));
    EXPECT_FALSE(IsRedAt({65000, 0}));
}

TEST_F(Chart, DrawsTheRightPieceOfALineWhoseEndsAreFarOutside)
{
    TGQLineSeries& series = FChart.AddSeries();
    // At this zoom the ends lie some 1e11 pixels away, far more than an int holds, so the line
    // must be cut to the plot before its ends become whole pixels. It has a slope of 2.
    series.SetPoints({{-1e9, -2e9}, {1e9, 2e9}});
    FChart.BottomAxis().SetRange(-1, 1);
    FChart.LeftAxis().SetRange(-1, 1);
    EXPECT_TRUE(IsRedAt({0.25, 0.5}));
    EXPECT_FALSE(IsRedAt({0.5, 0.5}));
}

TEST_F(Chart, SurvivesDegenerateDataInEveryStyle)
{
    // In turn: no points, one, two that coincide, none that is finite, a span of 2e308 that
    // overflows a double, and the smallest step a double has. The size of 3 x 3 below leaves no
    // room for a plot.
    const std::vector<TDPoint> cases[] = {
        {},
        {{1, 1}},
        {{1, 1}, {1, 1}},
        {{NAN, NAN}, {INFINITY, 0}},
        {{-1e308, 1e308}, {1e308, -1e308}, {0, 0}},
        {{0, 5e-324}, {5e-324, 0}},
    };
    TGQLineSeries& series = FChart.AddSeries("Curve");
    FChart.SetLegendVisible(true);
    series.SetMarker(TPointMarker::Diamond);
    for (const QSize size : {QSize(500, 300), QSize(3, 3)}) {
        FChart.resize(size);
        for (const auto& points : cases) {
            for (const int order : {0, 5}) {
                series.SetPoints(points);
                series.SetSplineOrder(order);
                EXPECT_FALSE(FChart.SaveToBitmap().isNull());
            }
        }
    }
}

TEST_F(Chart, ZoomAndMoveOutlastNewDataAndTheButtonLeadsBack)
{
    TGQLineSeries& series = FChart.AddSeries();
    series.SetPoints({{0, 0}, {100, 10}});
    const QSignalSpy moved(&FChart, &TGQChart::Moved);
    const QSignalSpy pressed(&FChart, &TGQChart::MouseDown);
    auto* button = FChart.findChild<QToolButton*>("btnFullRange");

    // A drag that ends where it began must not zoom to an empty range.
    Drag({50, 5}, {50, 5}, Qt::ControlModifier);
    EXPECT_FALSE(button->isVisible());

    Drag({20, 8}, {60, 2}, Qt::ControlModifier);
    series.Add(200, 10);
    EXPECT_NEAR(FChart.BottomAxis().Minimum(), 20, 0.2);
    EXPECT_NEAR(FChart.BottomAxis().Maximum(), 60, 0.2);
    EXPECT_NEAR(FChart.LeftAxis().Maximum(), 8, 0.05);

    // From here a plain left drag zooms and a right drag moves. Moving by (10, 1) carries the
    // picture along, so the minimum goes from 20 to 10 and the top from 8 to 7. A press that
    // serves a gesture is not reported as MouseDown.
    FChart.SetGestures({Qt::LeftButton}, {Qt::RightButton});
    Drag({30, 4}, {40, 5}, {}, Qt::RightButton);
    EXPECT_NEAR(FChart.BottomAxis().Minimum(), 10, 0.3);
    EXPECT_NEAR(FChart.LeftAxis().Maximum(), 7, 0.1);
    EXPECT_EQ(pressed.count(), 0);

    ASSERT_TRUE(button->isVisible());
    const auto movesSoFar = moved.count();
    test::Click(*button);
    EXPECT_EQ(RangeOf(FChart.BottomAxis()), std::pair(0.0, 200.0));
    EXPECT_EQ(moved.count(), movesSoFar + 1);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(Chart, OnlyTheUsersDragOfAVisibleSelectorNotifies)
{
    FChart.BottomAxis().SetRange(0, 100);
    TGQGraphSelectors& selectors = FChart.Selectors();
    const QSignalSpy changing(&selectors, &TGQGraphSelectors::SelectorChanging);
    const QSignalSpy changed(&selectors, &TGQGraphSelectors::SelectorChanged);
    const QSignalSpy pressed(&FChart, &TGQChart::MouseDown);
    // The spies are already listening, so the zero counts below also show that SetPos from code
    // does not notify.
    selectors.Add(FChart.BottomAxis(), clBlue).SetPos(20);
    selectors.Add(FChart.BottomAxis(), clGray).SetPos(80);
    selectors[0].SetVisible(false);

    // The hidden selector lets the press through to the chart, which reports it. The second press
    // is taken by the visible selector at 80, but without movement nothing is notified.
    Drag({20, 0.5}, {40, 0.5});
    Drag({80, 0.5}, {80, 0.5});
    EXPECT_EQ(selectors[0].Pos(), 20);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(changing.count() + changed.count(), 0);

    Drag({80, 0.5}, {150, 0.5});
    EXPECT_EQ(selectors[1].Pos(), 100);
    ASSERT_EQ(std::pair(changing.size(), changed.size()), std::pair(qsizetype{1}, qsizetype{1}));
    // The first argument of the signal is the selector's index.
    EXPECT_EQ(changed[0][0], 1);
}

TEST_F(Chart, HooksDrawUnderAndOverTheCurves)
{
    FChart.AddSeries().SetPoints({{0, 0}, {1, 1}});
    const auto cover = [&](QPainter& painter) { painter.fillRect(FChart.GraphRect(), Qt::green); };
    FChart.OnBeforeDrawGraphic = cover;
    FChart.Series(0).SetWidth(3);
    EXPECT_TRUE(IsRedAt({0.5, 0.5}));
    FChart.OnDrawBuffer = cover;
    FChart.Redraw();
    EXPECT_FALSE(IsRedAt({0.5, 0.5}));
}

TEST(NcCheckGraph, CurvesFollowModeAndEditsAndUntouchedValuesStayExact)
{
    TfrmNcCheckGraph dialog;
    dialog.SetA01(-6.26512345678e-11);
    dialog.SetB01(2);
    dialog.SetC01(3);
    dialog.show();
    const auto* chart = dialog.findChild<TGQChart*>("GQChart");
    auto* c10 = dialog.findChild<TGQEdit*>("EDC10");
    EXPECT_FALSE(c10->isVisible());
    EXPECT_EQ(chart->Series(0).Points().back(), (TDPoint{65500, 65500}));
    // In the first mode the curve is A x^2 + B x, so 1000 gives 2000 - 6.265e-5 and C01 plays no
    // part. In cubic mode it is A x^3 + B x^2 + C x, which gives 2003000 - 0.06265.
    EXPECT_NEAR(chart->Series(1).X2Y(1000), 2000 - 6.265e-5, 1e-7);

    dialog.SetMode(TfrmNcCheckGraph::TMode::Cubic);
    EXPECT_NEAR(chart->Series(1).X2Y(1000), 2003000 - 0.06265, 1e-5);
    test::Enter(*c10, "5e-1");
    // Return in an edit must not press the dialog's OK button.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(chart->Series(2).X2Y(1000), 500);

    test::Click(*dialog.findChild<QPushButton*>("btnOK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Compared exactly: reading the value back from the text of its edit could lose digits.
    EXPECT_EQ(dialog.GetA01(), -6.26512345678e-11);
    EXPECT_EQ(dialog.GetC10(), 0.5);
}

} // namespace
} // namespace zr
