/*
 * Checks the image of a matrix of values: how pixels and samples convert, how little is coloured
 * and painted after a change or a scroll, and how zooming out averages. Most of the tests use an
 * image whose red channel is the sample's value, so a pixel tells which sample it shows, and which
 * counts the samples it was asked to colour. The palette bar and the image with axes, which lay
 * out their plots in a similar way, come last.
 */
#include "platform/widgets/matrix_image.h"

#include "platform/system/numbers.h"
#include "platform/widgets/palette_bar.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace zr {
namespace {

/// 0, 1, 2 ... row by row.
std::vector<double> Ramp(int count)
{
    std::vector<double> values(count);
    std::iota(values.begin(), values.end(), 0.0);
    return values;
}

/// Shows a value as that much red, and counts the samples that it was asked for.
struct TRedImage : TGQMatrixImage {
    int Colored = 0;

    TRedImage(int nx, int ny, QSize area)
    {
        // Set before the data, so that the first colouring is counted too. Values above 255 keep
        // their low eight bits, as qRgb masks them. The function holds this object's address.
        OnGetValueColor = [this](int, int, int, std::span<const double> values, std::span<QRgb> colors) {
            Colored += static_cast<int>(values.size());
            std::ranges::transform(values, colors.begin(), [](double v) { return qRgb(static_cast<int>(v), 0, 0); });
        };
        SetNewData(Ramp(nx * ny), nx, ny);
        // The widget grows by the room for axes and title, which leaves exactly the wanted area
        // for the data.
        resize(area.grownBy(Surround()));
    }
};

TEST(MatrixImage, APixelShowsTheSampleThatItConvertsTo)
{
    TRedImage image(8, 5, {80, 100});
    ASSERT_EQ(image.DataRect().size(), QSize(80, 100));
    // A sample covers 10 x 20 pixels. (9, 19) is the last pixel of the first sample and (10, 20)
    // the first of the next one across and down; (37, 61) lies in column 3 of row 3, whose value
    // is 27.
    for (const QPoint offset : {QPoint(0, 0), QPoint(9, 19), QPoint(10, 20), QPoint(37, 61), QPoint(79, 99)}) {
        const QPoint pixel = image.DataRect().topLeft() + offset;
        const TDPoint data = image.PixelToData(pixel);
        EXPECT_EQ(image.PixelColor(pixel).Red(), static_cast<int>(data.y) * 8 + static_cast<int>(data.x));
        EXPECT_EQ(image.DataToPixel(data), pixel);
    }
    EXPECT_EQ(image.CellsToPixels(TRect::OfSize(8, 5)), image.DataRect());
}

TEST(MatrixImage, TheRoomAroundTheDataDoesNotDependOnItsSize)
{
    TGQMatrixImage image;
    image.SetTitle("Title");
    image.LeftAxis().SetRange(0, 9.96);
    image.BottomAxis().SetRange(-2.5, 1250);
    // If the room changed with the length, for instance with other tick labels, a widget resized
    // by Surround() would miss the wanted data area.
    for (const int length : {10, 100, 300, 777, 1024}) {
        image.resize(QSize(length, length).grownBy(image.Surround()));
        EXPECT_EQ(image.DataRect().size(), QSize(length, length));
    }
}

TEST(MatrixImage, ColoursOnlyWhatChangedAndPaintsABurstOnce)
{
    TRedImage image(8, 5, {80, 100});
    int paints = 0;
    image.OnDrawBuffer = [&](QPainter&) { ++paints; };
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    // 8 x 5 samples, coloured once. The exchange also sets the counter back for the next part.
    EXPECT_EQ(std::exchange(image.Colored, 0), 40);

    paints = 0;
    const std::vector<double> column(5, 200);
    // Both corners of the rectangle are included, so this is column 3 with its five samples. The
    // next call reaches row 5, which does not exist, and the one after needs eight values and gets
    // five; both are refused and must colour nothing.
    EXPECT_TRUE(image.UpdateDataRect(column, {3, 0, 3, 4}));
    EXPECT_FALSE(image.UpdateDataRect(column, {3, 1, 3, 5}));
    EXPECT_FALSE(image.UpdateDataRect(column, {0, 0, 7, 0}));
    image.Redraw();
    image.Redraw();
    ASSERT_TRUE(test::WaitFor([&] { return paints > 0; }));
    // The wait ends with the first paint; this gives a second one the chance to arrive and be
    // counted.
    test::Settle();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(image.Colored, 5);
    EXPECT_EQ(image.PixelColor(image.DataToPixel({3.5, 2.5})).Red(), 200);
}

/// Shows `image` in a scroll area of 300 x 200 pixels, which takes it over, and waits until it is painted.
void ShowScrolled(QScrollArea& area, QWidget* image)
{
    area.setWidget(image);
    area.resize(300, 200);
    area.show();
    // A failed ASSERT leaves just this function, so the callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    test::Settle();
}

TEST(MatrixImage, ColoursWhatShowsInAScrolledAreaAndKeepsIt)
{
    auto* image = new TRedImage(2000, 2000, {2000, 2000});
    QScrollArea area;
    ASSERT_NO_FATAL_FAILURE(ShowScrolled(area, image));
    // What shows, give or take a tile of 64 samples all round.
    EXPECT_GT(image->Colored, 300 * 200 / 2);
    // The view of 300 x 200 with about 64 samples more on each side, against four million in the
    // whole matrix.
    EXPECT_LT(image->Colored, 430 * 330);

    const int shown = std::exchange(image->Colored, 0);
    area.verticalScrollBar()->setValue(1000);
    test::Settle();
    EXPECT_GT(image->Colored, 0);
    area.verticalScrollBar()->setValue(0);
    // Set back before the events run, so that colouring done while painting the old place again
    // would be counted.
    image->Colored = 0;
    test::Settle();
    EXPECT_EQ(image->Colored, 0) << "of " << shown << " coloured before";
    // An export still gets all of it, down to the last sample.
    const QImage whole = image->SaveToBitmap();
    ASSERT_EQ(whole.size(), image->size());
    const QPoint last = image->DataToPixel({1999, 1999});
    // The last value is 3999999, whose low eight bits are 255.
    EXPECT_EQ(qRed(whole.pixel(last)), (1999 * 2000 + 1999) & 0xff);
}

TEST(MatrixImage, AScrollDrawsOnlyTheStripThatCameIntoView)
{
    auto* image = new TRedImage(2000, 2000, {2000, 2000});
    std::vector<QRect> drawn;
    // The clip of the painter tells which part of the image is being drawn, in the image's own
    // coordinates.
    image->OnDrawBuffer = [&](QPainter& painter) { drawn.push_back(painter.clipBoundingRect().toAlignedRect()); };
    QScrollArea area;
    ASSERT_NO_FATAL_FAILURE(ShowScrolled(area, image));
    for (const int by : {60, -40}) {
        // The part of the image in view before the scroll. Its pixels that stay in view are to be
        // moved, not drawn again, so no strip may touch it.
        const QRect before = image->visibleRegion().boundingRect();
        drawn.clear();
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->value() + by);
        test::Settle();
        const QRect after = image->visibleRegion().boundingRect();
        ASSERT_FALSE(drawn.empty());
        for (const QRect& strip : drawn) {
            EXPECT_FALSE(strip.intersects(before)) << by;
            EXPECT_TRUE(after.contains(strip)) << by;
        }
        // What shows is what a picture made anew would show.
        const QImage whole = image->SaveToBitmap();
        for (const QPoint pixel : {after.topLeft(), after.center(), after.bottomRight()})
            EXPECT_EQ(image->PixelColor(pixel), TColor(whole.pixelColor(pixel))) << by;
    }
}

TEST(MatrixImage, AnUpdatedPartLooksAsIfAllWereNew)
{
    // Shown one to one, scaled up and zoomed out, where a pixel of a level of means covers two or four samples.
    struct TCase {
        QSize Samples;
        QSize Area;
        int Step;
    };
    // The step is the largest power of two that does not exceed the reduction: 16 samples on 6
    // pixels are 2.67 to one and give 2, 600 on 140 are 4.29 to one and give 4.
    const TCase cases[] = {{{16, 12}, {16, 12}, 1},
                           {{16, 12}, {64, 48}, 1},
                           {{16, 12}, {6, 5}, 2},
                           {{600, 400}, {290, 190}, 2},
                           {{600, 400}, {140, 95}, 4}};
    for (const bool bilinear : {false, true}) {
        for (const auto& [samples, area, step] : cases) {
            const int nx = samples.width();
            const int ny = samples.height();
            TRedImage image(nx, ny, area);
            image.SetBilinearInterpolation(bilinear);
            // Colours everything once, so that the counter then shows the cost of the update
            // alone.
            image.SaveToBitmap();
            // A row colours only the pixels of its level over it.
            image.Colored = 0;
            image.UpdateDataRect(std::vector<double>(nx, 255), {0, ny / 2, nx - 1, ny / 2});
            image.SaveToBitmap();
            // Rounded up to whole pixels of the level: a row of 600 samples at step 4 costs 150.
            EXPECT_EQ(image.Colored, (nx + step - 1) / step) << bilinear << ' ' << area.width();
            // A burst of two rows that share pixels of the level, and a column across them, before one paint.
            image.UpdateDataRect(std::vector<double>(nx, 40), {0, ny / 2 + 1, nx - 1, ny / 2 + 1});
            image.UpdateDataRect(std::vector<double>(nx, 90), {0, ny / 2 + 2, nx - 1, ny / 2 + 2});
            image.UpdateDataRect(std::vector<double>(ny, 170), {nx / 3, 0, nx / 3, ny - 1});
            const QImage updated = image.SaveToBitmap();
            // Colours all of it afresh for comparison. With interpolation a changed sample also
            // tints the pixels next to it, so redrawing too small a part would show up as a
            // difference here.
            image.Recolor();
            EXPECT_EQ(updated, image.SaveToBitmap()) << bilinear << ' ' << area.width();
        }
    }
}

TEST(MatrixImage, ZoomedOutEachPixelShowsTheMeanOfTheSamplesItCovers)
{
    // One-sample lines of 240 across zeros, at four zooms from a half to below a sixth.
    constexpr int Side = 300;
    constexpr int Lines[] = {7, 50, 101, 150, 211, 299};
    std::vector<double> values(Side * Side, 0);
    for (const int line : Lines) {
        for (int i = 0; i < Side; ++i)
            values[line * Side + i] = values[i * Side + line] = 240;
    }
    for (const int shown : {150, 113, 75, 47}) {
        // Starts with a single sample to get the size right; the real data follows and does not
        // change the size.
        TRedImage image(1, 1, {shown, shown});
        image.SetNewData(values, Side, Side);
        const QImage picture = image.SaveToBitmap();
        const QRect plot = image.DataRect();
        const double samplesPerPixel = 1.0 * Side / shown;
        const auto pixelOf = [&](int sample) { return TruncToInt(sample / samplesPerPixel); };
        // Sample 30 lies well between the lines at 7 and 50, so this row crosses just the upright
        // lines.
        const int quiet = plot.top() + pixelOf(30); // a row far from the lines across
        for (const int line : Lines) {
            // The line's share of the pixel that holds it, or of the neighbours that share it.
            const int column = plot.left() + pixelOf(line);
            int red = 0;
            // A line may fall across two pixels, so the neighbours are added up, as far as they
            // lie in the plot. Lines are at least 43 samples apart, more than six pixels at the
            // smallest size, so no other line gets into the sum.
            for (int x = std::max(column - 1, plot.left()); x <= std::min(column + 1, plot.right()); ++x)
                red += qRed(picture.pixel(x, quiet));
            // A line one sample wide keeps its share of the mean: at 75 pixels a pixel covers four
            // samples and the red is 240 / 4 = 60. Picking single samples instead would give 240
            // or nothing.
            EXPECT_NEAR(red, 240 / samplesPerPixel, 3) << shown << " px, line " << line;
            EXPECT_GT(qRed(picture.pixel(column, quiet)), 0);
        }
        EXPECT_EQ(qRed(picture.pixel(plot.left() + pixelOf(30), quiet)), 0) << shown;
    }
}

TEST(MatrixImage, LeavesOutWhatIsNotFiniteAndSurvivesEmptyData)
{
    TGQMatrixImage image;
    image.SetColor(clAqua);
    image.SetNewData({-1, 3, NAN, INFINITY}, 4, 1);
    // The scale runs over the finite values, from -1 as black to 3 as white. The other two samples
    // show the colour set on the widget.
    const TColor expected[] = {clBlack, clWhite, clAqua, clAqua};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(TColor(image.DataBitmap().pixelColor(x, 0)), expected[x]);

    // Three values cannot fill 2 x 2, so there is no bitmap of the data, but the widget still
    // gives a picture of its full size.
    image.SetNewData({1, 2, 3}, 2, 2);
    image.resize(3, 3);
    EXPECT_TRUE(image.DataBitmap().isNull());
    EXPECT_EQ(image.SaveToBitmap().size(), QSize(3, 3));
    EXPECT_EQ(image.DataToPixel({1, NAN}), image.DataRect().topLeft());
}

TEST(PaletteBar, RunsFromBottomToTopLevelWithItsImage)
{
    TGQMatrixImage image;
    TGQPaletteBar bar;
    // Done before the title and the sizes are set, so the bar has to follow later changes of the
    // image's layout. Both get the same height, which lets their rows be compared directly.
    bar.AlignWith(image);
    image.SetTitle("Title");
    image.resize(300, 250);
    bar.resize(bar.sizeHint().width(), 250);

    const QRect shown = bar.GraphRect();
    EXPECT_EQ(shown.top(), image.DataRect().top());
    EXPECT_EQ(shown.bottom(), image.DataRect().bottom());
    const QImage picture = bar.SaveToBitmap();
    EXPECT_EQ(TColor(picture.pixelColor(shown.topLeft())), clWhite);
    EXPECT_EQ(TColor(picture.pixelColor(shown.bottomRight())), clBlack);
}

TEST(AxisImage, ConvertsValuesAndLetsASelectorTakeTheDrag)
{
    TGQAxisImage image;
    image.LeftAxis().SetRange(0, 100);
    image.BottomAxis().SetRange(-10, 10);
    // 200 steps across for 20 units and 100 down for 100 units: the value 0 lies 100 pixels from
    // the left, and 25 lies 100 - 25 = 75 from the top.
    image.resize(QSize(201, 101).grownBy(image.Surround()));
    EXPECT_EQ(image.ValueToGraphPoint({0, 25}), image.GraphRect().topLeft() + QPoint(100, 75));
    EXPECT_FALSE(image.ValueToGraphPoint({11, 25}));
    EXPECT_FALSE(image.ValueToGraphPoint({NAN, 25}));

    TGQGraphSelector& selector = image.Selectors().Add(image.LeftAxis(), clMaroon);
    selector.SetPos(25);
    const QSignalSpy presses(&image, &TGQImage::MouseDown);
    // Starts on the selector's line at 25, so the selector takes the press and the image does not
    // report it.
    test::Drag(image, *image.ValueToGraphPoint({0, 25}), *image.ValueToGraphPoint({0, 60}));
    EXPECT_NEAR(selector.Pos(), 60, 1e-9);
    EXPECT_TRUE(presses.isEmpty());
}

} // namespace
} // namespace zr
