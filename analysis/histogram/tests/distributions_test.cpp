/*
 * Checks the height and angle calculations on small made-up fields whose results can be worked out
 * by hand. A normal needs neighbours on all sides, so a matrix of 20 by 20 has 18 by 18 of them.
 * The planes are chosen so that their tilts and directions fall on bar and sector centres, which
 * allows exact comparison.
 */
#include "analysis/histogram/core/analysis.h"
#include "tests/support/fixtures.h"
#include "tests/support/printers.h"

#include <QtMath>

#include <gmock/gmock.h>

#include <numeric>

namespace zr::histogram {
namespace {

using test::MakeMatrix;

constexpr TRect Whole = TRect::OfSize(20, 20);

std::uint32_t Sum(const std::vector<std::uint32_t>& counts)
{
    return std::reduce(counts.begin(), counts.end());
}

TEST(Heights, CountsTheFiniteValuesOfTheArea)
{
    const TPZRMatrixData ramp(
        MakeMatrix({.Nx = 20, .Ny = 20, .Height = [](int x, int y) { return x == 2 && y == 1 ? qQNaN() : x; }}));

    // Columns 2 to 9 of rows 1 and 2 make 16 cells, one of them NaN, which leaves 15 points. The
    // bars are 7 / 4 = 1.75 high, so each takes two columns: 2 and 3, 4 and 5, and so on. The
    // first bar has one fewer because the NaN lies in column 2.
    const THeightDistribution heights = CalcHeightDistribution(*ramp, {2, 1, 9, 2}, 4);

    EXPECT_EQ(heights.Range, (TRange{2, 9}));
    EXPECT_EQ(heights.Counts, (std::vector<std::uint32_t>{3, 4, 4, 4}));
    EXPECT_EQ(heights.BearingRatio, (std::vector<double>{1, 12. / 15, 8. / 15, 4. / 15}));
}

TEST(Heights, AFlatFieldLiesInTheFirstBarAndIsLevel)
{
    // The area reaches beyond the matrix on all sides and has to be clamped to it, which gives 400
    // heights. Slope 0 falls into tilt bar 0, whose centre is 0.5, and counts for no sector.
    const TAnalysis flat(MakeMatrix({.Nx = 20, .Ny = 20, .Height = [](int, int) { return 7; }}), TRect{-5, -5, 99, 99},
                         {});

    EXPECT_EQ(flat.Heights().Counts.front(), 400U);
    EXPECT_EQ(flat.Angles().TiltCounts.front(), 18U * 18);
    EXPECT_EQ(flat.Angles().MeanTilt(), 0.5);
    EXPECT_EQ(Sum(flat.Angles().OrientationCounts), 0U);
}

TEST(Heights, AFigureThatRoundsToZeroReadsWithoutASign)
{
    // The skewness of 0, 1, 2, 3, 3.999 is -0.0004.
    const TAnalysis nearlySymmetric(
        MakeMatrix({.Nx = 5, .Ny = 1, .Height = [](int x, int) { return x == 4 ? 3.999 : x; }, .DataType = dt8r}),
        std::nullopt, {});
    // Group 2 holds the roughness, with label and figure each padded to 8 characters.
    EXPECT_THAT(nearlySymmetric.HeightLines().at(2), testing::Contains("     Rsk:    0.00"));
}

TEST(Angles, APlaneGivesItsTiltAndTheDirectionInWhichItFalls)
{
    // With the default bars of 1 degree, centres end in .5; with sectors of 4 degrees they are
    // multiples of 4. 88 is sector 22, and 356 is sector 89, the last before the circle closes at
    // 0.
    const struct {
        double Tilt;
        double Direction;
        float Step;
        const char* Unit;
    } planes[] = {{30.5, 0, 10, "nm"},      {30.5, 0, 0.01F, "µm"}, {5.5, 88, 10, "nm"},
                  {60.5, 224, 0.01F, "um"}, {89.5, 180, 10, "nm"},  {0.5, 356, 10, "nm"}};
    for (const auto& plane : planes) {
        // The fall per step. 0.01 µm is 10 nm, so the same factor of 10 serves all the planes.
        const double fall = 10 * std::tan(qDegreesToRadians(plane.Tilt));
        const double direction = qDegreesToRadians(plane.Direction);
        const TPZRMatrixData matrix(MakeMatrix(
            {.Nx = 20,
             .Ny = 20,
             // Y up the picture, towards the earlier rows.
             .Height = [=](int x, int row) { return -fall * (x * std::cos(direction) - row * std::sin(direction)); },
             .Step = plane.Step,
             .Unit = plane.Unit}));

        const TAngleDistribution angles = CalcAngularDistribution(*matrix, Whole, {});

        EXPECT_EQ(angles.MeanTilt(), plane.Tilt) << plane.Unit;
        EXPECT_EQ(angles.MostFrequentTilt(), plane.Tilt);
        EXPECT_EQ(angles.MostFrequentOrientation(), plane.Direction);
    }
}

TEST(Angles, TheDirectionIsTheEdgeOfThePictureTowardsWhichTheSurfaceFalls)
{
    // Row 0 is drawn at the top of the picture.
    const struct {
        const char* Edge;
        double (*Height)(int x, int row);
        double Direction;
    } planes[] = {{"right", [](int x, int) { return -1.0 * x; }, 0},
                  {"top", [](int, int row) { return 1.0 * row; }, 90},
                  {"left", [](int x, int) { return 1.0 * x; }, 180},
                  {"bottom", [](int, int row) { return -1.0 * row; }, 270}};
    for (const auto& plane : planes) {
        const TPZRMatrixData matrix(MakeMatrix({.Nx = 20, .Ny = 20, .Height = plane.Height}));

        // Sectors of 10 degrees have centres at 90 and 270. With the default 4 degrees, 90 would
        // lie on the edge between sectors 22 and 23.
        const TAngleDistribution angles = CalcAngularDistribution(*matrix, Whole, {.Sectors = 36});

        EXPECT_EQ(angles.MostFrequentOrientation(), plane.Direction) << plane.Edge;
        EXPECT_EQ(Sum(angles.OrientationCounts), 18U * 18) << plane.Edge;
    }
}

TEST(Angles, LeavesOutPointsBeyondTheMarkersAndBesideAGap)
{
    const TPZRMatrixData ramp(
        MakeMatrix({.Nx = 20, .Ny = 20, .Height = [](int x, int y) { return x == 15 && y == 10 ? qQNaN() : x; }}));

    // The gap costs nine points: itself, and its eight neighbours, whose gradients all read it.
    EXPECT_EQ(Sum(CalcAngularDistribution(*ramp, Whole, {}).TiltCounts), 18U * 18 - 9);
    // Both limits are inclusive, so columns 3, 4 and 5 remain, with 18 inner rows each.
    EXPECT_EQ(Sum(CalcAngularDistribution(*ramp, Whole, {.Heights = TRange{3, 5}}).TiltCounts), 3U * 18);
    // An area two columns wide has no point with neighbours on both sides within it.
    EXPECT_EQ(Sum(CalcAngularDistribution(*ramp, {4, 4, 5, 9}, {}).TiltCounts), 0U);
}

TEST(Angles, AProfileHasTheSlopesBetweenItsRows)
{
    // Four rows give three steps. The middle one has no width and is skipped; the others change by
    // 1010 nm over 1 µm, a slope of 1.01 or about 45.3 degrees, hence bar 45 whether rising or
    // falling.
    const TAnalysis profile(test::MakeTable("Section", {{"L", "µm", {0, 1, 1, 2}}, {"Z", "nm", {0, 1010, 1010, 0}}}),
                            {}, {});

    EXPECT_EQ(profile.Angles().TiltCounts[45], 2U);
    EXPECT_EQ(Sum(profile.Angles().TiltCounts), 2U);
    EXPECT_EQ(profile.Heights().Points, 4);
}

} // namespace
} // namespace zr::histogram
