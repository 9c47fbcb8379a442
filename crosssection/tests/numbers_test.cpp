/*
 * Checks the numeric core: sampling, table reading, processing, merging, calibration and the texts
 * made from the results. The inputs are small enough to work out the expected numbers by hand.
 * Profile tests go through `TableProfile`, which runs the same `AddLine` and `RebuildProfiles`
 * steps as a window's lines need, so their curves are already in display units.
 */
#include "crosssection/core/merged_table.h"
#include "crosssection/core/readouts.h"
#include "crosssection/core/text_export.h"
#include "platform/data/data_set.h"
#include "platform/data/property.h"
#include "tests/support/fixtures.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zr::crosssection {
namespace {

using test::MakeMatrix;
using test::MakeTable;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

auto Near(const std::vector<double>& expected, double tolerance = 1e-9)
{
    // `Pointwise` also fails when the lengths differ, so a missing or an extra sample is noticed.
    // The tolerance is absolute.
    return testing::Pointwise(DoubleNear(tolerance), expected);
}

TCurve CurveOf(int rows, const std::function<double(double)>& value)
{
    TCurve curve;
    // The distances are the row numbers, 0 to `rows` - 1; zero rows give an empty curve.
    for (int row = 0; row < rows; ++row)
        curve.Append(row, value(row));
    return curve;
}

TProfile TableProfile(const std::vector<IH<IZRDataField>>& sources)
{
    TProfile profile(TZRDataSet::Create().Get(), false);
    // Default settings switch off all processing and put each line on the left axis, so the tests
    // see plain, unit-converted samples.
    for (IZRDataField* source : sources)
        profile.AddLine(source, {});
    profile.RebuildProfiles();
    return profile;
}

TEST(PathSampling, InterpolatesAcrossTheShorterSideAndRepeatsInnerNodes)
{
    // Heights are x + 2y.
    const TPathSamples samples =
        SampleMatrixAlongPath(MakeMatrix({}), {.Nodes = {{-3, 0.9}, {4, 2}, {4.5, 2}, {3, 0}}});
    // The first node ends up at (0, 0). From there to (4, 2) the path takes four whole steps in x
    // and half steps in y, with heights 0, 2, 4, 6 and 8. The node at 4.5 falls on the same place
    // as the one before it and adds nothing. The last leg to (3, 0) takes two steps in y, and
    // (3.5, 1) gives 3.5 + 2 = 5.5.
    const double first = std::sqrt(20);
    const double second = std::sqrt(5);
    EXPECT_THAT(samples.Curve.X,
                Near({0, first / 4, first / 2, first * 3 / 4, first, first, first + second / 2, first + second}));
    // The 8 stands twice because the inner node closes one leg and opens the next.
    EXPECT_THAT(samples.Curve.Y, Near({0, 2, 4, 6, 8, 8, 5.5, 3}));
    EXPECT_THAT(samples.NodeDistances, Near({0, first, first + second}));
    EXPECT_EQ(samples.Points[6], (TDPoint{3.5, 1}));
}

TEST(PathSampling, RowsAndColumnsSpanTheMatrixAndDegeneratePathsAreEmpty)
{
    TPZRMatrixData matrix = MakeMatrix({.Nx = 3, .Ny = 2, .Step = 2});
    EXPECT_THAT(SampleMatrixAlongPath(matrix, {TSelectionType::LineX, {{2, 1}}}).Curve.Y, ElementsAre(2, 3, 4));
    EXPECT_THAT(SampleMatrixAlongPath(matrix, {TSelectionType::LineX, {}}).Curve.Y, IsEmpty());
    // Both nodes end up in the same place, column 1 of the last row, so the path has no length and
    // no samples.
    EXPECT_THAT(SampleMatrixAlongPath(matrix, {.Nodes = {{1.1, 1}, {1.9, 7}}}).Curve.Y, IsEmpty());

    TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
    // Y now steps by 0.5 µm, yet the distance below is 500, in nanometres.
    info.Y = MakeAxisInfo("Y", "µm", 0.5);
    matrix->SetSPMMatrixMinInfo(info);
    // The NaN lies beside column 1. Its weight there is 0, but 0 times NaN is still NaN, so such a
    // neighbour has to be left out of the sum.
    matrix->SetValue(2, 0, NAN);
    const TCurve column = SampleMatrixAlongPath(matrix, {TSelectionType::LineY, {{1, 1}}}).Curve;
    EXPECT_THAT(column.X, Near({0, 500}));
    EXPECT_THAT(column.Y, ElementsAre(1, 3)) << "a neighbour without weight must not spoil a sample";
}

TEST(TableSource, LeavesOutUnusedRowsAndSurvivesADamagedList)
{
    const IH<IZRDataField> table = MakeTable("T", {{"X", "", {0, 1, 2, 3}}, {"Y", "", {5, 6, 7, 8}}, {"W", "", {}}});
    const auto valuesWith = [&](const std::vector<std::uint32_t>& words) {
        TZRPropertyA<std::uint32_t>(&table->Properties(), UnusedRowsProperty).Set(words);
        return ReadTableCurve(table, {0, 1}).Y;
    };
    // Three records: column 1 with rows 2, 2 and 99, column 2 with row 1, and column 0 with row 0.
    // Row 99 is outside the table and column 2 is not read, so rows 0 and 2 drop out and 6 and 8
    // remain.
    EXPECT_THAT(valuesWith({3, 1, 3, 2, 2, 99, 2, 1, 1, 0, 1, 0}), ElementsAre(6, 8));
    // The count claims far more records than there are. The first, column 1 with row 3, is whole
    // and counts; the second announces 0xFFFFFFFF rows and is dropped.
    EXPECT_THAT(valuesWith({0xFFFFFFFF, 1, 1, 3, 1, 0xFFFFFFFF, 0}), ElementsAre(5, 6, 7));
    EXPECT_THAT(valuesWith({}), ElementsAre(5, 6, 7, 8));
}

TEST(Processing, EachStepGivesItsFormula)
{
    const auto processed = [](TCurve curve, const std::function<void(TCSLineOptions&)>& choose) {
        TCSLineOptions options;
        choose(options);
        ApplyProcessing(curve, options);
        return curve;
    };
    // The heights are 1, 2, 5 and 10. Mirroring in Y takes each from 11, the sum of the lowest and
    // highest. The derivative is 1, 3, 5, and normalizing moves its minimum to 0.
    const TCurve squares = CurveOf(4, [](double x) { return x * x + 1; });
    EXPECT_THAT(processed(squares, [](auto& o) { o.MirrorX = true; }).Y, ElementsAre(10, 5, 2, 1));
    EXPECT_THAT(processed(squares, [](auto& o) { o.MirrorY = true; }).Y, ElementsAre(10, 9, 6, 1));
    EXPECT_THAT(processed(squares, [](auto& o) { o.Derivative = o.Normalize = true; }).Y, ElementsAre(0, 2, 4));
    // The level that remains is the line's value at distance 0. Counting from 1 instead would
    // leave 6.5.
    EXPECT_THAT(processed(CurveOf(9, [](double x) { return 0.5 * x + 7; }), [](auto& o) { o.EliminateTilt = true; }).Y,
                Each(DoubleNear(7, 1e-9)));
    // Here the constant 5 belongs to a polynomial in x + 1, so the expected level is that of rows
    // counted from 1, unlike for the tilt above.
    const TCurve parabola = CurveOf(9, [](double x) { return 2 * (x + 1) * (x + 1) + 3 * (x + 1) + 5; });
    EXPECT_THAT(processed(parabola, [](auto& o) { o.EliminateParabolic = true; }).Y, Each(DoubleNear(5, 1e-9)));

    // With all these steps on, too few samples must not break any of them. The derivative needs
    // two samples, so 0 and 1 rows leave nothing and 2 rows leave a single 0, which `rows / 2`
    // expresses. The huge filter width must not overflow or empty the curve.
    for (const int rows : {0, 1, 2}) {
        const TCurve tiny = processed(CurveOf(rows, [](double) { return 1; }), [](auto& o) {
            o.MirrorY = o.Derivative = o.EliminateParabolic = o.EliminateTilt = o.Normalize = true;
            o.Filter = INT_MAX;
        });
        EXPECT_EQ(tiny.Y, std::vector<double>(rows / 2));
    }
}

TEST(Processing, FilterKeepsTheLevelAndDropsTheEnds)
{
    TCurve level = CurveOf(5, [](double) { return 1; });
    // One sample on each side is needed, so the first and last samples go. The ones staying at 1
    // show that the weights add up to 1.
    ApplyGaussFilter(level, 1);
    EXPECT_THAT(level.X, ElementsAre(1, 2, 3));
    EXPECT_THAT(level.Y, Near({1, 1, 1}));

    TCurve spike = CurveOf(7, [](double x) { return x == 3; });
    // The window of 3 + 1 + 3 samples is as long as the curve, and the curve is left as it was.
    // With 2 on each side, 7 - 4 = 3 samples remain, at distances 2, 3 and 4 around the spike.
    ApplyGaussFilter(spike, 3);
    EXPECT_EQ(spike.Size(), 7);
    ApplyGaussFilter(spike, 2);
    EXPECT_THAT(spike.Y, Near({0.14972, 0.69761, 0.14972}, 1e-4));
}

TEST(Curve, StepsPassRepeatedDistancesInEitherOrderOfRows)
{
    // The second curve falls and has a NaN between its distances. A step back from 1 must pass
    // both the repeated 1 and the NaN to reach 0, and a step beyond either end stays at that end.
    for (const TCurve& curve : {TCurve{{0, 1, 1, 2}, {0, 0, 0, 0}}, TCurve{{2, 1, NAN, 0}, {0, 0, 0, 0}}}) {
        EXPECT_EQ(NeighbourDistance(curve, 1, false), 0);
        EXPECT_EQ(NeighbourDistance(curve, 0, false), 0);
        EXPECT_EQ(NeighbourDistance(curve, 1.5, true), 2);
        EXPECT_EQ(NeighbourDistance(curve, 2, true), 2);
    }
}

TEST(Profile, EveryLineIsShownInAUnitThatAgreesWithItsNumbers)
{
    TProfile profile = TableProfile({MakeTable("A", {{"Z", "nm", {0, 4000}}, {"Height", "nm", {0, 3000}}}),
                                     MakeTable("B", {{"Z", "µm", {0, 2}}, {"Height", "µm", {0, 5}}}),
                                     MakeTable("C", {{"Z", "nm", {0, 1000}}, {"Phase", "°", {0, 30}}})});
    // The nanometre heights of A and the micrometre heights of B share one axis, so A's 3000 nm
    // must become 3. The phase in C has no such conversion and keeps both its numbers and its
    // degree sign, although it is on the same axis.
    EXPECT_EQ(profile.Axis(LeftAxisIndex).Display.Unit, "µm");
    EXPECT_FALSE(profile.Axis(RightAxisIndex).InUse);
    EXPECT_THAT(profile.GetLine(0).Curve.Y, Near({0, 3}));
    EXPECT_THAT(profile.GetLine(1).Curve.X, Near({0, 2}));
    EXPECT_THAT(profile.GetLine(1).Curve.Y, Near({0, 5}));
    // Read from the table rather than the curve, so that the stored numbers are compared with the
    // unit stored beside them.
    EXPECT_THAT(profile.GetLine(2).Table.ReadColumn(ValueColumn), Near({0, 30}));
    EXPECT_EQ(FixedText(profile.GetLine(2).Table.GetColumnInfo(ValueColumn)->Unit), "°");
    EXPECT_EQ(profile.MarkedRange(), (TRange{0, 4}));
}

TEST(Profile, MarkerStatisticsCoverTheSameStretchOfEveryLine)
{
    TProfile profile = TableProfile({MakeTable("A", {{"X", "", {0, 1, 2, 3, 4}}, {"Y", "", {9, 1, 2, 3, 9}}}),
                                     MakeTable("B", {{"X", "", {3, 2}}, {"Y", "", {10, 20}}})});
    // The markers stand in reverse order, and the stretch runs from 0.5 up to, but without, 4.
    // Line A contributes 1, 2 and 3: mean 2, second and fourth moments both 2/3, kurtosis (2/3) /
    // (4/9) = 1.5. Either 9 would spoil these figures. Line B runs backwards and contributes both
    // samples.
    profile.SetMarker(TMarker::A, 4);
    profile.SetMarker(TMarker::B, 0.5);
    profile.CalcMarkerStats();
    EXPECT_DOUBLE_EQ(profile.GetLine(0).MarkerStats.Zmean, 2);
    EXPECT_DOUBLE_EQ(profile.GetLine(0).MarkerStats.Rku, 1.5);
    EXPECT_DOUBLE_EQ(profile.GetLine(1).MarkerStats.Zmean, 15);
}

TEST(Merge, InterleavedCurvesAreInterpolatedAndFlagged)
{
    const TCurve even{{0, 2, 4}, {0, 20, 40}};
    const TCurve odd{{1, 3}, {5, 7}};
    const auto merged = MergeCurves(std::array{&even, &odd});
    ASSERT_TRUE(merged);
    EXPECT_THAT(merged->X, ElementsAre(0, 1, 2, 3, 4));
    // Between its samples a curve is interpolated, as 6 at distance 2 for the second one. Beyond
    // its ends it keeps the end value, so 5 stands at 0 and 7 at 4.
    EXPECT_THAT(merged->Y, ElementsAre(ElementsAre(0, 10, 20, 30, 40), ElementsAre(5, 5, 6, 7, 7)));
    // Two records: column 1 has 2 filled-in rows, 1 and 3, and column 2 has 3 of them, 0, 2 and 4.
    // Column 0 holds the distances.
    EXPECT_THAT(UnusedRowsWords(merged->Unused), ElementsAre(2, 1, 2, 1, 3, 2, 3, 0, 2, 4));

    const TCurve falling{{1, 0}, {0, 0}};
    // A curve whose distances fall cannot be merged.
    EXPECT_FALSE(MergeCurves(std::array{&even, &falling}));
}

TEST(Merge, RepeatedDistanceGetsASecondRowOnlyForANewValue)
{
    const TCurve path{{0, 1, 1, 2}, {5, 6, 6, 7}};
    const TCurve jump{{0, 1, 1, 2}, {0, 1, 8, 9}};
    // Both curves repeat distance 1 with the same height 6, so one row is enough. `jump` goes from
    // 1 to 8 there and forces a second row, in which `path` repeats its 6.
    EXPECT_THAT(MergeCurves(std::array{&path, &path})->X, ElementsAre(0, 1, 2));
    EXPECT_THAT(MergeCurves(std::array{&path, &path})->Unused, IsEmpty());
    EXPECT_THAT(MergeCurves(std::array{&path, &jump})->Y, ElementsAre(path.Y, jump.Y));
}

TEST(Calibration, RecoversTheCubicThatDistortedAGrating)
{
    // y = 0.2 u^3 - 0.1 u^2 + 0.9 u on 0 to 1, inverted at six equal steps by bisection.
    std::vector<double> features;
    // The cubic rises throughout 0 to 1, from 0 to 1, so each level i / 5 has one solution. About
    // 47 halvings bring the interval below 1e-14. The positions are listed from the far end, so
    // they fall from 10 to 0.
    for (int i = 5; i >= 0; --i) {
        TRange u{0, 1};
        while (u.Span() > 1e-14) {
            const double middle = (u.Min + u.Max) / 2;
            (((0.2 * middle - 0.1) * middle + 0.9) * middle < i / 5.0 ? u.Min : u.Max) = middle;
        }
        features.push_back(10 * u.Min);
    }
    const std::optional<TCalibration> calibration = Calibrate(features, 10);
    ASSERT_TRUE(calibration);
    // Multiplying by 65535 once for each power above the first brings the coefficients back to the
    // scale on which u runs from 0 to 1.
    EXPECT_NEAR(calibration->Backward.A * 65535 * 65535, 0.2, 1e-8);
    EXPECT_NEAR(calibration->Backward.B * 65535, -0.1, 1e-8);
    EXPECT_NEAR(calibration->Backward.C, 0.9, 1e-8);
    // Seen from the other end it is 1 - y(1 - u).
    EXPECT_NEAR(calibration->Forward.B * 65535, -0.5, 1e-8);
    EXPECT_NEAR(calibration->Forward.C, 1.3, 1e-8);

    // Repeated positions give no calibration, and neither does a second argument of 0.
    EXPECT_FALSE(Calibrate({0, 1, 1, 2, 2}, 3));
    EXPECT_FALSE(Calibrate({0, 1, 2, 3}, 0));
}

TEST(Readouts, InfoValuesAreRoundedOrGetASmallerPrefix)
{
    // Above the threshold of 1 the unit stays, even for 5e12, and the value is only rounded to one
    // decimal. The float inputs check that 2.3F, which is not exactly 2.3, is shown as 2.3. At 0.5
    // µm the value drops to 500 nm, with its sign kept.
    const struct {
        const char* Unit;
        double Value;
        double Shown;
        const char* ShownUnit;
    } cases[] = {{"nm", -102.93, -102.9, "nm"}, {"µm", 2.563, 2.6, "µm"}, {"nm", -12.39, -12.4, "nm"},
                 {"nm", 12.34, 12.3, "nm"},     {"nm", 2.3F, 2.3, "nm"},  {"nm", 1.99999F, 2, "nm"},
                 {"nm", 5e12, 5e12, "nm"},      {"µm", 0.5, 500, "nm"},   {"µm", -0.5, -500, "nm"}};
    for (const auto& [unit, value, shown, shownUnit] : cases) {
        const TLabelValue label = FormatInfoValue(unit, 1, 1, value);
        EXPECT_DOUBLE_EQ(label.Value, shown) << value;
        EXPECT_EQ(label.Unit, shownUnit) << value;
    }
}

TEST(Readouts, InfoLinesGiveHeightsWithTheirSignAndDifferencesAsMagnitudes)
{
    TProfile profile = TableProfile({MakeTable("A", {{"Z", "nm", {0, 1000, 2000}}, {"H", "nm", {0, -102.93, 25.06}}}),
                                     MakeTable("B", {{"Z", "nm", {0, 1000, 2000}}, {"H", "nm", {0, 20, -80}}})});
    // The distances are shown in µm, so the markers stand on the samples at 1000 and 2000 nm.
    profile.SetMarker(TMarker::A, 1);
    profile.SetMarker(TMarker::B, 2);
    const TValueAt valueAt = [&](int line, double x) {
        const TCurve& curve = profile.GetLine(line).Curve;
        return curve.Y[*FindSampleIndex(curve, x)];
    };

    const TInfoLines lines = ComposeInfoLines(profile, valueAt, true);
    EXPECT_EQ(lines.AbsoluteValues, "Absolute values: [a]-> x=1.0µm;  z(1)=-102.9nm; z(2)=20.0nm;    [b]-> x=2.0µm;  "
                                    "z(1)=25.1nm; z(2)=-80.0nm;");
    EXPECT_EQ(lines.DiffBetweenMarkers, "Difference between markers: dx=1.0µm; dz(1)=128.0nm; dz(2)=100.0nm;");
    EXPECT_EQ(lines.DiffBetween2Lines,
              "Difference between first two lines: x[a]=1.0µm, dz[a]=122.9nm;   x[b]=2.0µm, dz[b]=105.1nm");
}

TEST(Readouts, StatisticsOfANearlySymmetricLineReadWithoutASignOnZero)
{
    // The skewness is -0.0004, which rounds to zero.
    TProfile profile = TableProfile({MakeTable("A", {{"X", "", {0, 1, 2, 3, 4}}, {"Y", "", {0, 1, 2, 3, 3.999}}})});
    profile.SetMarker(TMarker::A, 0);
    profile.SetMarker(TMarker::B, 4);
    profile.CalcMarkerStats();
    const QStringList text = StatisticsText(
        profile, [](int, double) { return 0.0; }, "LABELS");
    // The second figure leaves out the sample at marker B, so it comes from the symmetric heights
    // 0 to 3; the first comes from all five samples.
    EXPECT_THAT(text, testing::Contains("Rsk: 0.000 : 0.000")) << text.join('\n').toStdString();
}

TEST(OwnTextLayouts, WriteBaseUnitsAndLeaveTheCellsOfAShorterLineBlank)
{
    const TProfile profile = TableProfile({MakeTable("A", {{"Z", "nm", {0, 4000}}, {"H", "nm", {1.5, 3000}}}),
                                           MakeTable("B", {{"Z", "nm", {0}}, {"U", "V", {2}}})});
    const QString rule(87, '*');
    const auto rows = [](const QByteArray& text) { return QString::fromUtf8(text).split("\r\n"); };
    // `mid(2)` passes over the leading empty line and the name of the data set. The display is in
    // µm, so 4000 and 3000 show that the factors are divided out again. Line B has one sample, and
    // its second cell is 17 spaces.
    EXPECT_THAT(rows(PathLinesText(profile.Lines())).mid(2),
                ElementsAre(rule, "  Length, nm       H, nm            U, V           ", rule,
                            "  0                1.5              2              ",
                            "  4000             3000                            ", rule));
    EXPECT_THAT(
        rows(TableLinesText(profile.Lines().last(1))),
        ElementsAre("", rule, "  Z, nm            U, V           ", rule, "  0                2              ", rule));
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    // Index 5 is the second row of numbers, after the empty line, a rule, the titles, a rule and
    // the first row. The merged table carries B's last value on, so 2 stands where the layout
    // above leaves a blank.
    EXPECT_EQ(rows(MergedTableText(BuildMergedTable(dataSet, profile.Lines()))).value(5),
              "  4000             3000             2              ");
}

} // namespace
} // namespace zr::crosssection
