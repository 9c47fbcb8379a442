/*
 * Checks the axis on its own, without a widget: which labels it gives, how it converts between
 * values and pixels, and whether what it draws stays in its bounds. The plot rectangle is passed
 * to each conversion, so one axis can be tried on several plots.
 */
#include "platform/widgets/axis.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace zr {
namespace {

// Joins the labels with spaces in the order of the ticks. Ticks without a label are skipped, so an
// axis with nothing to label gives an empty string.
std::string Labels(const TGQAxis& axis, const QRect& plot)
{
    QStringList labels;
    for (const TAxisTick& tick : axis.Ticks(plot))
        if (!tick.Label.isEmpty())
            labels << tick.Label;
    return labels.join(' ').toStdString();
}

TEST(Axis, LabelsRoundValuesWithJustTheDigitsNeeded)
{
    // Ends given in falling order label the same as in rising order, a range of one value labels
    // that value, and a range with an end that is not finite gets no labels. The minus is the
    // typographic sign, not the ASCII hyphen.
    const struct {
        double Minimum, Maximum;
        const char* Labels;
    } cases[] = {
        {0, 10, "0 2 4 6 8 10"},
        {10, 0, "0 2 4 6 8 10"},
        {-0.3, 0.3, "−0.3 −0.2 −0.1 0 0.1 0.2 0.3"},
        {1000.01, 1000.05, "1000.01 1000.02 1000.03 1000.04 1000.05"},
        {0, 2e-9, "0 5e−10 1.0e−9 1.5e−9 2.0e−9"},
        {7.25, 7.25, "7.25"},
        {0, NAN, ""},
        {-INFINITY, INFINITY, ""},
    };
    TGQAxis axis(TAxisSide::Left);
    for (const auto& c : cases) {
        axis.SetRange(c.Minimum, c.Maximum);
        EXPECT_EQ(Labels(axis, {0, 0, 200, 200}), c.Labels);
    }
}

TEST(Axis, ConvertsBothWaysInBothDirections)
{
    // 101 pixels hold 100 steps, from 10 to 110 across and from 20 to 70 down. So 0.5 in -1 to 1
    // lies at 10 + 0.75 * 100 = 85, and 1 in 0 to 5 lies at 70 - 10 = 60, or at 20 + 10 = 30 when
    // reversed.
    const QRect plot(10, 20, 101, 51);
    TGQAxis bottom(TAxisSide::Bottom);
    TGQAxis left(TAxisSide::Left);
    bottom.SetRange(-1, 1);
    left.SetRange(0, 5);
    EXPECT_DOUBLE_EQ(bottom.ValueToPixel(0.5, plot), 85);
    EXPECT_DOUBLE_EQ(bottom.PixelToValue(110, plot), 1);
    EXPECT_DOUBLE_EQ(left.ValueToPixel(1, plot), 60);
    left.SetReversed(true);
    EXPECT_DOUBLE_EQ(left.ValueToPixel(1, plot), 30);
    EXPECT_DOUBLE_EQ(left.PixelToValue(30, plot), 1);
}

TEST(Axis, RunsBetweenTheCentresOfItsCells)
{
    // 10 cells of 8 pixels: the centre of cell k lies in pixel 10 + 8 k + 3.5 across, 20 + 8 k + 3.5 down.
    const QRect plot(10, 20, 80, 80);
    const struct {
        TAxisSide Side;
        bool Reversed;
        double Value;
        double Pixel;
    } cases[] = {
        {TAxisSide::Bottom, false, 0, 13.5}, {TAxisSide::Bottom, false, 9, 85.5}, {TAxisSide::Bottom, true, 9, 13.5},
        {TAxisSide::Left, false, 0, 95.5},   {TAxisSide::Left, false, 9, 23.5},   {TAxisSide::Left, true, 2, 39.5},
    };
    for (const auto& [side, reversed, value, pixel] : cases) {
        TGQAxis axis(side);
        axis.SetRange(0, 9);
        axis.SetCellCount(10);
        axis.SetReversed(reversed);
        EXPECT_DOUBLE_EQ(axis.ValueToPixel(value, plot), pixel) << value;
        EXPECT_DOUBLE_EQ(axis.PixelToValue(pixel, plot), value) << value;
    }
    // One cell: its one value in the middle.
    TGQAxis lone(TAxisSide::Bottom);
    lone.SetRange(3, 3);
    lone.SetCellCount(1);
    EXPECT_DOUBLE_EQ(lone.ValueToPixel(3, plot), 49.5);
    EXPECT_EQ(Labels(lone, plot), "3");
}

TEST(Axis, LabelsNeitherOverlapNorLeaveTheBounds)
{
    TGQAxis left(TAxisSide::Left);
    TGQAxis bottom(TAxisSide::Bottom);
    left.SetTitle("A title far longer than a short axis, nm");
    bottom.SetLabelSpacing(1);
    for (const int size : {150, 230, 700}) {
        for (const auto& [low, high] : {std::pair{0.0, 1.0}, {-123456.0, -123400.0}, {1e-12, 3e-12}}) {
            left.SetRange(low, high);
            bottom.SetRange(low, high);
            const QRect bounds(50, 50, size, size);
            const QRect plot = FitPlotArea(bounds, {&left, &bottom});

            // Lies left of any label, so that the first one passes. After that each label must
            // start to the right of where the one before it ended.
            double end = -1e9;
            for (const TAxisTick& tick : bottom.Ticks(plot)) {
                if (tick.Label.isEmpty())
                    continue;
                const double half = QFontMetrics(bottom.Font()).horizontalAdvance(tick.Label) / 2.0;
                EXPECT_GT(bottom.ValueToPixel(tick.Value, plot) - half, end);
                end = bottom.ValueToPixel(tick.Value, plot) + half;
            }

            QImage blank(size + 100, size + 100, QImage::Format_RGB32);
            blank.fill(Qt::white);
            QImage image = blank;
            QPainter painter(&image);
            left.Draw(painter, plot, bounds);
            bottom.Draw(painter, plot, bounds);
            // Wipes the bounds and one pixel around them. Whatever still differs from the blank
            // picture was drawn outside, in the margin of 50 pixels that the picture has on each
            // side.
            painter.fillRect(bounds.adjusted(-1, -1, 1, 1), Qt::white);
            EXPECT_TRUE(image == blank) << size << ' ' << low;
        }
    }
}

} // namespace
} // namespace zr
