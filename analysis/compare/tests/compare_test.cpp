/*
 * Tests the pairing on matrices made from formulas, then the window and its dialog through the
 * menu command. The formulas let expected points and axis limits be worked out by hand. Dialog
 * handlers are registered before the command is triggered, because the dialog opens and closes
 * within that call.
 */
#include "analysis/compare/core/point_pairs.h"
#include "platform/data/service_layer.h"
#include "platform/widgets/axis_image.h"
#include "tests/support/test_bed.h"
#include "tests/support/view_selection.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zr::compare {
namespace {

using namespace test;

TEST(PointPairs, AnImageAgainstItselfLiesOnTheDiagonal)
{
    const TPZRMatrixData image(
        MakeMatrix({.Height = [](int x, int y) { return x == 5 ? qQNaN() : std::sin(x + 0.37 * y); }}));

    const QImage picture = DrawScatter({image, image, {TRect::OfSize(32, 32)}}, {100, 100});

    // Equal coordinates give pixels with x + y = 99, as the picture's y runs downwards. The rim
    // adds at most 2 to that sum, which is within the tolerance of 4. The NaN column must leave no
    // mark.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_TRUE(qAlpha(picture.pixel(x, y)) == 0 || std::abs(x + y - 99) <= 4) << x << ", " << y;
    }
    EXPECT_NE(qAlpha(picture.pixel(0, 99)), 0);
    EXPECT_NE(qAlpha(picture.pixel(99, 0)), 0);
}

TEST(PointPairs, TakesTheCommonAreaWithFractionalDifferences)
{
    const TPZRMatrixData first(MakeMatrix({.Height = [](int x, int y) { return 0.25 * x * x + 0.5 * y; }}));
    const TPZRMatrixData second(MakeMatrix({.Nx = 4, .Ny = 2, .Height = [](int x, int y) { return 10 * y + x; }}));
    const TRect area{1, 0, 20, 20};

    std::vector<TDPoint> points;
    TPointPairs(first, second, {area}).ForEachRow([&](std::span<const double> x, std::span<const double> y) {
        std::ranges::transform(x, y, std::back_inserter(points), [](double a, double b) { return TDPoint{a, b}; });
    });
    // The second image has 4 by 2 samples, which cuts the area to columns 1 to 3 and rows 0 to 1.
    // At (3, 1) the first image gives 2.25 + 0.5 and the second 10 + 3.
    EXPECT_EQ(points, (std::vector<TDPoint>{{0.25, 1}, {1, 2}, {2.25, 3}, {0.75, 11}, {1.5, 12}, {2.75, 13}}));

    // Differences along X start at column 2, since column 1 is needed as the sample before: 1 -
    // 0.25 = 0.75 and 2.25 - 1 = 1.25. Along Y only row 1 is left, with a constant step of 0.5.
    EXPECT_EQ(TPointPairs(first, second, {area, false, true}).XRange(), (TRange{0.75, 1.25}));
    EXPECT_EQ(TPointPairs(first, second, {area, false, false}).XRange(), (TRange{0.5, 0.5}));
    EXPECT_FALSE(TPointPairs(first, second, {{10, 10, 20, 20}}).XRange());
}

TEST(CompareWindow, ShowsTheRectangleAsItWasWhenConfirmed)
{
    TTestBed bed({"zrcoan", "zrv2d"});
    IZRDataSet* dataSet = bed.NewDataSet();
    bed.AddTable("Curve", {{"Z", "nm", {0, 1}}, {"Height", "nm", {0, 1}}}, dataSet);
    TPServiceLayer::CreateServiceLayer(dataSet, "Marks");
    IZRDataField* phase = bed.AddMatrix({.Name = "Phase"}, dataSet);
    // The corners are given backwards and between samples. They must come out as columns 2 to 10
    // and rows 3 to 8, which the axis limits 8 and 26 below confirm for heights of x + 2 * y.
    SelectInView(bed, bed.AddMatrix({}, dataSet), TSelectionType::Rect, {{10.9, 8.5}, {2.7, 3.2}});

    bed.ExpectDialog([](QDialog& dialog) { dialog.reject(); });
    bed.Trigger("Functions/Compare images");
    EXPECT_EQ(bed.Windows().size(), 1U);

    bed.ExpectDialog([&](QDialog& dialog) {
        const auto& images = bed.Find<QListWidget>("LBxImage", &dialog);
        EXPECT_EQ(images.count(), 2) << "only the matrices";
        EXPECT_EQ(images.currentItem()->text(), "Phase");
        dialog.accept();
    });
    bed.Trigger("Functions/Compare images");
    auto& diagram = bed.Find<TGQAxisImage>("IM", &bed.ActiveWindow());
    EXPECT_EQ(diagram.BottomAxis().Minimum(), 2 + 2 * 3);
    EXPECT_EQ(diagram.BottomAxis().Maximum(), 10 + 2 * 8);

    const QImage before = diagram.SaveToBitmap();
    // Sample (3, 3) lies inside the selected area, so a diagram that still read the field would
    // change with it.
    TPZRMatrixData(phase)->SetValue(3, 3, 25);
    bed.Host().DataSets()->DeleteField(phase);
    diagram.Redraw();
    EXPECT_EQ(diagram.SaveToBitmap(), before);
}

TEST(CompareWindow, ConfirmsOnlyWithASecondImage)
{
    TTestBed bed({"zrcoan"});
    IZRDataSet* curves = bed.NewDataSet("curves");
    bed.AddTable("Curve", {{"Z", "nm", {0, 1}}, {"Height", "nm", {0, 1}}}, curves);
    IZRDataField* alone = bed.AddMatrix({});
    bed.Host().SetActiveDataField(alone);

    bed.ExpectDialog([&](QDialog& dialog) {
        const auto& ok = bed.Find<QPushButton>("BBOk", &dialog);
        auto& dataSets = bed.Find<QComboBox>("CBDataSet", &dialog);
        const auto& images = bed.Find<QListWidget>("LBxImage", &dialog);
        // A data set's only matrix is offered against itself.
        ASSERT_EQ(images.count(), 1);
        EXPECT_EQ(images.currentRow(), 0);
        EXPECT_TRUE(ok.isEnabled());
        // This data set holds only a table, so its list is empty and confirming must be blocked
        // until the matrix's data set is back.
        dataSets.setCurrentIndex(dataSets.findText(curves->GetTitle()));
        EXPECT_EQ(images.count(), 0);
        EXPECT_FALSE(ok.isEnabled());
        dataSets.setCurrentIndex(dataSets.findText(alone->GetDataSet()->GetTitle()));
        EXPECT_TRUE(ok.isEnabled());
        dialog.accept();
    });
    bed.Trigger("Functions/Compare images");
    auto& diagram = bed.Find<TGQAxisImage>("IM", &bed.ActiveWindow());
    // The window starts with different ranges on its two axes, so equal limits show that both were
    // replaced by those of the image.
    EXPECT_EQ(diagram.BottomAxis().Minimum(), diagram.LeftAxis().Minimum());
    EXPECT_EQ(diagram.BottomAxis().Maximum(), diagram.LeftAxis().Maximum());
    EXPECT_LT(diagram.BottomAxis().Minimum(), diagram.BottomAxis().Maximum());
}

} // namespace
} // namespace zr::compare
