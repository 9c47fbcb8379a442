/*
 * Checks the text of the report, figure by figure, against matrices whose lengths, areas and
 * roughness can be worked out by hand. Report() takes a field and some nodes through the shown
 * matrix and the selection model to the builder and returns the joined lines, of which most tests
 * look for a part. Nodes are in matrix coordinates, with row 0 at the top, while the printed Y
 * counts from the bottom unless rowsFromTop is set. The last test works below the report, on the
 * image figures that are summed in slices.
 */
#include "tests/support/fixtures.h"
#include "tests/support/printers.h"
#include "view2d/core/report_builder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

namespace zr::view2d {
namespace {

using enum TSelectionType;
using testing::HasSubstr;
using testing::Not;

/// 5 by 4 µm, rising by 375 nm with each 0.5 µm along X: whatever runs uphill is 1.25 times its projection.
const test::TMatrixFixture Ramp{
    .Nx = 11, .Ny = 9, .Height = [](int x, int) { return 375.0 * x; }, .Step = 0.5, .Unit = "um"};

/// Of a region kind the node is the seed.
std::string Report(IZRDataField* field, TSelectionType kind, const TSelPoints& nodes, bool closed = false,
                   bool rowsFromTop = false)
{
    // An empty range stands in for a matrix that has none, so that it can be reported on too.
    const TShownMatrix image(field, TPZRMatrixData(field)->GetRange().value_or(TRange{}));
    TSelectionModel selection;
    selection.SetMatrix(field);
    selection.SetKind(kind);
    selection.StoreSelection(nodes);
    // Storing the nodes does not fill a region. It is grown from the first node, cut to whole
    // indices, so a region kind needs at least one node here.
    if (IsRegion(kind))
        selection.SelectRegions({static_cast<int>(nodes[0].x), static_cast<int>(nodes[0].y)}, IsHigh(kind));
    return TReportBuilder::Build(image, selection, "Kind", closed, rowsFromTop).join('\n').toStdString();
}

TEST(ShownMatrix, TitleGivesEachExtentInTheUnitThatSuitsIt)
{
    // Two lines of a 10 µm scan of 256 x 256 samples, and heights that span 500 nm.
    const IH<IZRDataField> field = test::MakeMatrix(
        {.Nx = 257, .Ny = 2, .Height = [](int, int y) { return 500.0 * y; }, .Step = 10.0F / 256, .Unit = "um"});
    const TShownMatrix image(field, TPZRMatrixData(field)->GetRange().value_or(TRange{}));
    // There are 256 steps of 10/256 µm along X and a single one along Y, which is 0.0390625 µm and
    // so reads as 39.1nm.
    EXPECT_EQ(image.Title(), "10.0µm x 39.1nm x 500.0nm [257 x 2]");
}

TEST(Report, LineOnARampWithHeightsInAnotherUnit)
{
    // Row 1 of 9 prints as Y = 8 - 1 = 7, or 3.5 µm. The 8 steps from column 2 to 10 are 4 µm long
    // and climb 3 µm, which makes 5 µm of surface. Zmean is the height of the middle column, 5 *
    // 375, and Ra is 375 times the mean distance from it, 30 / 11. The trailing spaces of the
    // table are part of the comparison.
    EXPECT_EQ(Report(test::MakeMatrix(Ramp), Line, {{2, 1}, {10, 1}}), R"(Matrix size: 11 x 9
Scan range: X=5.0um Y=4.0um Z=3750.0nm
Kind
-----------------------------------
No X   Y   X,µm    Y,µm    Z,µm   
-----------------------------------
1  2   7   1.000   3.500   0.750  
2  10  7   5.000   3.500   3.750  
-----------------------------------
Nominal length: 4.000 µm
Full length: 5.000 µm
Ratio Nominal/Full: 0.800
===================================
Full image info
Nominal area: 20.000 µm•µm
Full area: 25.000 µm•µm
Ratio Nominal/Full: 0.800
Zmean: 1875.000
Ra: 1022.727
Rq: 1185.854
Rsk: 0.000
Rku: 1.780)");
}

TEST(Report, FiguresOfEachKindOnAxesThatStartAwayFromZero)
{
    const IH<IZRDataField> field = test::MakeMatrix(Ramp);
    TSPMMatrixMinInfo info = TPZRMatrixData(field)->GetSPMMatrixMinInfo();
    // Only absolute positions move with the start point: column 4 reads as X = 100 + 4 * 0.5 =
    // 102.0 um, while lengths stay as they are.
    info.X.StartPoint = 100;
    TPZRMatrixData(field)->SetSPMMatrixMinInfo(info);

    // Nodes outside the matrix are brought to its edge, so the line from -7 to 900 is the whole
    // row of 5 µm. A line of no length has a ratio of 0.000 instead of a division by zero. The
    // closed curve has sides of 4, 3 and 5 µm. Its slanted side climbs along X only, which gives a
    // path of sqrt(5^2 + 3^2) = 5.831 µm. The isoline takes columns 0 to 2, 1 µm of the 5 µm
    // width, hence 0.200 of the image.
    const struct {
        TSelectionType Kind;
        TSelPoints Nodes;
        const char* Lines;
    } cases[] = {
        {None, {}, "X=5.0um Y=4.0um"},
        // Mostly along Y, so that heights are interpolated: sqrt(1.5^2 + 4^2 + 1.125^2).
        {Line, {{3, 8}, {0, 0}}, "Nominal length: 4.272 µm\nFull length: 4.418 µm"},
        {Line, {{-7, 0}, {900, 0}}, "Nominal length: 5.000 µm\nFull length: 6.250 µm"},
        {Line, {{1, 1}, {1, 1}}, "Full length: 0.000 µm\nRatio Nominal/Full: 0.000"},
        {LineX, {{0, 2}}, "Y = 3.0 um\nNominal length: 5.000 µm\nFull length: 6.250 µm"},
        {LineY, {{4, 0}}, "X = 102.0 um\nNominal length: 4.000 µm\nFull length: 4.000 µm"},
        {Rect, {{6, 4}, {2, 0}}, "4.000 µm•µm\nFull area: 5.000 µm•µm\nRatio Nominal/Full: 0.800\nZmean: 1500.000"},
        {Rect, {{0, 0}, {1, 1}}, "Nominal area: 250000.000 nm•nm"},
        {Curve, {{0, 0}, {8, 0}, {8, 6}}, " 3-1 : Length: 5.000 µm\n       Path: 5.831 µm"},
        {Curve, {{0, 0}, {8, 0}, {8, 6}}, "1-2-3: Angle=90.0°\n2-3-1: Angle=53.1°\n3-1-2: Angle=36.9°"},
        {Curve, {{0, 0}, {8, 0}, {8, 6}}, "Length: 12.000 µm\nPath: 13.831 µm\nRatio Length/Path: 0.868"},
        {Curve, {{1, 1}}, "Length:\n-----------------------------------\nAngles:\n-----"},
        // Columns 6 to 10; the volume is 9 rows of (0 + 1 + 2 + 3) 375 nm, times 0.25 µm².
        {IslandHi,
         {{6, 3}},
         "Type: Tops\nZ: 2250.000 nm\nPart of image: 0.400\nNominal area: 8.000 µm•µm\nFull area: 10.000 µm•µm\n"
         "Ratio Nominal/Full: 0.800\nVolume: 5062.500 um•um•nm"},
        {IsolineLo, {{2, 3}}, "Type: Valleys\nZ: 750.000 nm\nCount: 1\nPart of image: 0.200"},
    };
    for (const auto& [kind, nodes, lines] : cases)
        EXPECT_THAT(Report(field, kind, nodes, true), HasSubstr(lines));
}

TEST(Report, NodesReadAsTheSamplesUnderThemOnEitherYAxis)
{
    // 11 by 9 samples 1 nm apart, each as high as 10 nm times its matrix row; a node inside a sample reads that sample.
    const IH<IZRDataField> field = test::MakeMatrix({.Nx = 11, .Ny = 9, .Height = [](int, int y) { return 10.0 * y; }});
    // Nodes are cut down, not rounded: (4.5, 2.5) is sample (4, 2), which prints as Y = 8 - 2 = 6
    // from the bottom and as 2 from the top. The height is 20 either way, since the axis changes
    // the label and not the sample.
    const struct {
        bool RowsFromTop;
        TDPoint Node;
        const char* Row;
    } cases[] = {
        {false, {0.5, 8.5}, "1  0   0   0.000   0.000   80.000 "},
        {false, {10.9, 0.1}, "1  10  8   10.000  8.000   0.000  "},
        {false, {4.5, 2.5}, "1  4   6   4.000   6.000   20.000 "},
        {true, {0.5, 8.5}, "1  0   8   0.000   8.000   80.000 "},
        {true, {4.5, 2.5}, "1  4   2   4.000   2.000   20.000 "},
    };
    for (const auto& [fromTop, node, row] : cases)
        EXPECT_THAT(Report(field, Point, {node}, false, fromTop), HasSubstr(row)) << fromTop;
    // Row 1.7 is read as row 1, which is 7 from the bottom.
    EXPECT_THAT(Report(field, LineX, {{0, 1.7}}), HasSubstr("Y = 7.0 nm"));
    EXPECT_THAT(Report(field, LineX, {{0, 1.7}}, false, true), HasSubstr("Y = 1.0 nm"));
}

TEST(Report, NominalAndFullFiguresCoverTheSameSamples)
{
    // Nodes inside samples: the projection is taken between those samples, so on the ramp every ratio is 0.8.
    const IH<IZRDataField> field = test::MakeMatrix(Ramp);
    // The rectangle from 2.1 to 3.9 covers samples 2 and 3, one cell of 500 by 500 nm. Taken
    // between the nodes themselves it would be 1.8 samples wide, and the nominal area would no
    // longer match the full one. The slanting line runs from (7, 4) to (2, 1), partly across the
    // slope, so its ratio is about 0.841 and only the first digit is compared.
    const struct {
        TSelectionType Kind;
        TSelPoints Nodes;
        const char* Lines;
    } cases[] = {
        {Rect,
         {{2.1, 1.1}, {3.9, 2.9}},
         "Nominal area: 250000.000 nm•nm\nFull area: 312500.000 nm•nm\nRatio Nominal/Full: 0.800"},
        {Rect, {{3.9, 2.9}, {2.1, 1.1}}, "Ratio Nominal/Full: 0.800"},
        {Line,
         {{2.1, 1.5}, {3.9, 1.5}},
         "Nominal length: 500.000 nm\nFull length: 625.000 nm\nRatio Nominal/Full: 0.800"},
        {Line, {{7.9, 4.2}, {2.1, 1.5}}, "Ratio Nominal/Full: 0.8"},
        // The samples (0, 0), (8, 0) and (8, 6); between the nodes themselves the angle is 90.4°.
        {Curve, {{0.9, 0.9}, {8.1, 0.1}, {8.9, 6.9}}, "Angles:\n1-2-3: Angle=90.0°\n---"},
    };
    for (const auto& [kind, nodes, lines] : cases)
        EXPECT_THAT(Report(field, kind, nodes), HasSubstr(lines));
}

TEST(Report, AreasOfCellsAsLargeAsTheScaleSays)
{
    // 0.05f is 0.0500000007: 12 by 15 such cells would be 450000.013 nm².
    const IH<IZRDataField> field =
        test::MakeMatrix({.Nx = 13, .Ny = 16, .Height = [](int, int) { return 0.0; }, .Step = 0.05F, .Unit = "um"});
    // The surface is flat, so both areas are the same: 600 by 750 nm.
    const std::string report = Report(field, Rect, {{0, 0}, {12, 15}}, true);
    EXPECT_THAT(report, HasSubstr("Nominal area: 450000.000 nm•nm\nFull area: 450000.000 nm•nm"));
    // On a flat matrix an island grows over all samples, so it has to give the area of the
    // rectangle above.
    EXPECT_THAT(Report(field, IslandHi, {{0, 0}}), HasSubstr("Nominal area: 450000.000 nm•nm"));
}

TEST(Report, IsolineAveragesItsRegions)
{
    // Two plateaus, 3 and 4 cells wide and 1 high.
    const auto field = test::MakeMatrix({10, 2, [](int x, int) { return x == 4 ? 0 : 1; }});
    const std::string report = Report(field, IsolineHi, {{0, 0}});
    EXPECT_THAT(report, HasSubstr("Count: 2"));
    // The areas are 3 and 4, so Smean is 7 / 2. Sq is sqrt(3^2 + 4^2) / 2 = 2.5.
    EXPECT_THAT(report, HasSubstr("Smean: 3.500 nm•nm\nSq: 2.500 nm•nm"));
}

TEST(Report, OddMatricesGiveNumbers)
{
    // A single sample and a single column have no cells, so areas and ratios are at risk of 0 / 0.
    // The third matrix has gaps all along its diagonal.
    const test::TMatrixFixture matrices[] = {
        {1, 1}, {1, 7}, {5, 5, [](int x, int y) { return x == y ? std::nan("") : 3; }}};
    for (const test::TMatrixFixture& matrix : matrices) {
        for (int kind = 0; kind < SelectionTypeCount; ++kind) {
            // The same three nodes serve every kind. They lie partly outside the small matrices,
            // and the repeated one gives a side of no length.
            const std::string report =
                Report(test::MakeMatrix(matrix), static_cast<TSelectionType>(kind), {{0, 1}, {4, 4}, {4, 4}}, true);
            // The pattern lets the word "info" of the heading pass.
            EXPECT_THAT(report, Not(testing::ContainsRegex("nan|inf[^o]")));
        }
    }
    // The flat matrix has 4 by 4 cells, and those with a gap at a corner still count in full.
    EXPECT_THAT(Report(test::MakeMatrix(matrices[2]), None, {}), HasSubstr("Full area: 16.000"));
}

TEST(Report, TheImageFiguresInSlicesAreThoseOfOnePass)
{
    // Rough, with a row that has a gap, so that both sums leave samples out.
    const auto field = test::MakeMatrix({37, 23, [](int x, int y) {
                                             return y == 5 && x == 3
                                                        ? std::nan("")
                                                        : std::sin(x * 0.7) * 40 + y * y * 0.3 + (x * y % 7);
                                         }});
    const TPZRMatrixData matrix(field);
    const TReportScales scales{1, 1, 0.001};
    TSurfaceGauge gauge(*matrix, scales);
    const double area = gauge.SurfaceArea(TRect::OfSize(37, 23));
    const TRoughnessStats stats = CalcRoughnessStats(matrix).value();
    // The sizes stand for less than a row, exactly one row, several rows with a remainder, and
    // more than the whole work.
    for (const std::size_t slice : {1, 37, 100, 1000000}) {
        TImageFigures figures(matrix, scales);
        // The call that finishes the work ends the loop without being counted there, so the count
        // starts at 1.
        int slices = 1;
        while (!figures.Advance(slice))
            ++slices;
        // The work is three passes over 23 rows, 69 rows in all, and a slice takes whole rows but
        // never less than one. With 100 samples that is 100 / 37 = 2 rows, so (69 + 1) / 2 = 35
        // slices, and with a million it is one.
        EXPECT_EQ(slices, slice < 37 ? 3 * 23 : (3 * 23 + slice / 37 - 1) / (slice / 37)) << slice;
        // Compared bit for bit, so the slices have to add up in the same order as the single pass
        // does.
        EXPECT_EQ(figures.Areas().Full, area) << slice;
        EXPECT_DOUBLE_EQ(figures.Areas().Nominal, 36.0 * 22);
        const TRoughnessStats& sliced = figures.Stats();
        EXPECT_EQ(std::tie(sliced.Zmean, sliced.Ra, sliced.Rq, sliced.Rsk, sliced.Rku),
                  std::tie(stats.Zmean, stats.Ra, stats.Rq, stats.Rsk, stats.Rku))
            << slice;
    }

    // Until they are ready, a report that does not wait shows dashes in their place.
    const TShownMatrix image(field, TPZRMatrixData(field)->GetRange().value_or(TRange{}));
    TSelectionModel selection;
    selection.SetMatrix(field);
    const auto report = [&](bool wait) {
        return TReportBuilder::Build(image, selection, "Kind", false, false, wait).join('\n').toStdString();
    };
    // This has to come before the report that waits, because the figures stay with the image once
    // they are worked out.
    EXPECT_THAT(report(false), HasSubstr("Full image info\nNominal area: -\nFull area: -\nRatio Nominal/Full: -\n"
                                         "Zmean: -\nRa: -\nRq: -\nRsk: -\nRku: -"));
    EXPECT_FALSE(image.FiguresReady());
    EXPECT_THAT(report(true), HasSubstr("Full area: 1"));
    EXPECT_TRUE(image.FiguresReady());
    // With the figures ready, not waiting makes no difference.
    EXPECT_EQ(report(false), report(true));
}

} // namespace
} // namespace zr::view2d
