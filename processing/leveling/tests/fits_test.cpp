/*
 * Checks the fits on small matrices with known backgrounds, then the conversion between
 * selections, requests and records. The expected heights are what remains once a background is
 * gone: a relief that the fit cannot express, a level region, or the unchanged heights where the
 * samples do not fix the surface.
 */
#include "processing/leveling/core/leveling_request.h"
#include "tests/support/fixtures.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zr::leveling {
namespace {

using test::ExpectHeights;
using test::MakeMatrix;
using THeight = std::function<double(int x, int y)>;

double Plane(int x, int y)
{
    return 100 + 2.0 * x + 3.0 * y;
}

double Zero(int, int)
{
    return 0;
}

/// Has no part in any polynomial of the second degree over 4 by 4 samples, nor along any of their lines.
double Relief(int x, int y)
{
    // Over x = 0 to 3 these weights sum to 0, also when multiplied by x (3 - 6 + 3) and by x^2 (3
    // - 12 + 9), so a least-squares fit up to the second degree does not see them.
    constexpr double cubic[] = {-1, 3, -3, 1};
    return cubic[x] * cubic[y];
}

TEST(LevelingFits, TakeTheirBackgroundAndLeaveTheRelief)
{
    // In the order of LevelingTypes. The first two change slope and offset from line to line, so
    // one line shared by all rows or columns would not remove them.
    const THeight backgrounds[] = {
        [](int x, int y) { return 50 + y * y + (y - 1.0) * x; },
        [](int x, int y) { return 50 + x * x + (x - 1.0) * y; },
        [](int x, int) { return 50 + 2.0 * x * x - x; },
        [](int, int y) { return 50 + 2.0 * y * y - y; },
        Plane,
        [](int x, int y) { return Plane(x, y) + x * x - 2 * y * y + 4 * x * y; },
    };
    for (int type = 0; type < LevelingTypeCount; ++type) {
        SCOPED_TRACE(LevelingTypes[type].Name);
        // Unsigned samples under a Z axis with a scale and an offset.
        const auto height = [&](int x, int y) { return backgrounds[type](x, y) + Relief(x, y); };
        // A height h is stored as 2h + 20 and read as 0.5 * stored - 10, which gives h again. A
        // fit that took a stored 0 for height 0 would end 10 too low.
        TPZRMatrixData matrix(MakeMatrix({4, 4, [&](int x, int y) { return 2 * height(x, y) + 20; }, dt2us}));
        TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
        info.Z.Scale = 0.5;
        info.Z.StartPoint = -10;
        matrix->SetSPMMatrixMinInfo(info);

        ASSERT_TRUE(LevelingTypes[type].Fit(matrix, {}));
        ExpectHeights(matrix, Relief, 1e-5);
    }
}

TEST(LevelingFits, RectanglesHolesAndNarrowRegions)
{
    // Clamped to the 8 by 6 matrix and put in order, this becomes columns 2 to 7 and rows 1 to 4,
    // the rectangle that `within` spells out.
    const TRect rect{20, 4, 2, 1};
    const auto within = [](THeight inner) {
        return [inner](int x, int y) { return TRect{2, 1, 7, 4}.Contains(x, y) ? inner(x, y) : Plane(x, y); };
    };
    // One column still has a slope along y, so the plane fitted there takes that away and leaves
    // 2(x - 3). Two columns or two rows fix no curvature, so those parabola and paraboloid fits
    // succeed and change nothing.
    const std::tuple<decltype(&FitPlane), TFitOptions, THeight> cases[] = {
        {FitPlane, {rect}, Zero},
        {FitPlane, {rect, true}, within([](int, int) { return Plane(2, 1); })},
        {FitLineX, {rect}, within([](int, int y) { return Plane(2, y); })},
        {FitLineY, {rect}, within([](int x, int) { return Plane(x, 1); })},
        {FitPlane, {TRect{3, 0, 3, 5}}, [](int x, int) { return 2.0 * (x - 3); }},
        {FitLineX, {TRect{3, 0, 3, 5}}, Plane},
        {FitParabolaX, {TRect{3, 0, 4, 5}}, Plane},
        {FitParaboloid, {TRect{0, 2, 7, 3}}, Plane},
        {FitParaboloid, {}, Zero},
    };
    const auto holed = [](THeight height) {
        // The hole lies inside `rect`, so the fits have to skip it, and it must still be there
        // afterwards.
        return [height](int x, int y) { return x == 4 && y == 2 ? NAN : height(x, y); };
    };
    for (const auto& [fit, options, expected] : cases) {
        TPZRMatrixData matrix(MakeMatrix({8, 6, holed(Plane), dt8r}));
        ASSERT_TRUE(fit(matrix, options));
        ExpectHeights(matrix, holed(expected), 1e-9);
    }
}

TEST(LevelingFits, ThreePointsOrAStopDecide)
{
    TPZRMatrixData matrix(MakeMatrix({8, 6, Plane}));
    EXPECT_FALSE(FitPlaneBy3Points(matrix, {{{0, 0}, {2, 1}, {4, 2}}}, {}));
    // Each fit is stopped at its first question, before a row is written, so the matrix still
    // holds the plane for the last check.
    for (const TLevelingType& type : LevelingTypes)
        EXPECT_FALSE(type.Fit(matrix, {.ShouldStop = [](double) { return true; }}));
    // Clamping moves these points to (0, 0), (7, 0) and (0, 3), which do fix a plane.
    EXPECT_TRUE(FitPlaneBy3Points(matrix, {{{-5, 0}, {99, 0}, {0, 3}}}, {}));
    ExpectHeights(matrix, Zero, 1e-5);
}

TEST(LevelingRequest, RecordSaysWhatWasUsed)
{
    // Truncation turns the first node into 1;2. A rectangle uses the first two nodes and a curve
    // the first three for the plane, while a point selection gives the paraboloid none.
    const TSelPoints nodes{{1.9, 2.9}, {7, 5}, {3, 0}, {9, 9}};
    const std::tuple<TLevelingRequest, QString, QString> cases[] = {
        {TLevelingRequest::For(4, true, TSelectionType::Rect, nodes), "Leveling Plane inside rect",
         "NumCmd=4 Inside=1 DataField=Z LevelingType=0 Points=1;2;7;5"},
        {TLevelingRequest::For(4, false, TSelectionType::Curve, nodes), "Leveling Plane by 3 points",
         "NumCmd=4 Inside=0 DataField=Z LevelingType=1 Points=1;2;7;5;3;0"},
        {TLevelingRequest::For(5, false, TSelectionType::Point, nodes), "Leveling Paraboloid",
         "NumCmd=5 Inside=0 DataField=Z LevelingType=0"},
        {TLevelingRequest::For(2, false, TSelectionType::Rect, nodes), "Leveling Parabola on X-direction by rect",
         "NumCmd=2 Inside=0 DataField=Z LevelingType=0 Points=1;2;7;5"},
        {TLevelingRequest::For(0, false, TSelectionType::Rect, nodes), "Leveling Line on X-direction by rect",
         "NumCmd=0 Inside=0 DataField=Z LevelingType=0 Points=1;2;7;5"},
        {TLevelingRequest::For(1, true, TSelectionType::Line, nodes), "Leveling Line on Y-direction",
         "NumCmd=1 Inside=1 DataField=Z LevelingType=0"},
    };
    for (const auto& [request, title, record] : cases) {
        EXPECT_EQ(request.ToRecord("Z").Items().join(' '), record);
        EXPECT_EQ(TLevelingRequest::FromRecord(TParameterList::FromText(record))->Title(), title);
    }
    // A line fitted on a rectangle levels only the rectangle, which its name, kept for stored records, does not say.
    const TLevelingRequest line = std::get<0>(cases[4]);
    EXPECT_EQ(line.Description(), "Leveling Line on X-direction by rect, levelled inside it");
    EXPECT_EQ(line.FormerTitle(), "Leveling Line on X-direction inside rect");
    EXPECT_EQ(std::get<0>(cases[3]).FormerTitle(), "Leveling Parabola on X-direction by rect");
    // 6 is one past the last type.
    for (const char* bad : {"NumCmd=x", "NumCmd=6", "Inside=yes"})
        EXPECT_FALSE(TLevelingRequest::FromRecord(TParameterList::FromText(bad))) << bad;
}

} // namespace
} // namespace zr::leveling
