/*
 * Checks the calculations behind the tab, without windows or an instrument: squares and cut-off
 * borders, the rules for curve limits, and the Q of a resonance. Each test feeds fixed numbers to
 * free functions or small rule objects and compares the results.
 */
#include "afmclient/parameters/area_geometry.h"
#include "afmclient/parameters/curve_limits.h"
#include "afmclient/processes/resonance.h"

#include <gtest/gtest.h>

namespace zr::afmclient {
namespace {

TEST(AreaGeometry, ASquareFollowsTheDraggedSideAsFarAsTheRangeAllows)
{
    using enum TRectHandle;
    // Fractions are dropped first, which gives 100 by 60. The side opposite the handle stays:
    // TopLeft in roomy gets side 100 and top 160 - 100 = 60, while tight stops the top at 80, so
    // the side is 80 and left 120. Whole returns the rectangle untouched, fractions included.
    constexpr TAreaRect dragged{100.9, 100.2, 200.1, 160.7};
    constexpr TAreaRect roomy{0, 0, 1000, 1000};
    constexpr TAreaRect tight{0, 80, 1000, 190};
    const std::tuple<TRectHandle, TAreaRect, TAreaRect> cases[] = {
        {TopLeft, roomy, {100, 60, 200, 160}},  {TopLeft, tight, {120, 80, 200, 160}},
        {TopRight, tight, {100, 80, 180, 160}}, {BottomRight, roomy, {100, 100, 200, 200}},
        {Right, tight, {100, 100, 190, 190}},   {BottomLeft, tight, {110, 100, 200, 190}},
        {Left, tight, {110, 100, 200, 190}},    {Top, {0, 0, 150, 1000}, {100, 110, 150, 160}},
        {Bottom, roomy, {100, 100, 160, 160}},  {Whole, roomy, dragged},
    };
    for (const auto& [handle, range, square] : cases)
        EXPECT_EQ(KeepSquare(dragged, handle, range), square) << static_cast<int>(handle);
}

TEST(AreaGeometry, TheCutOffMustKeepClearOfTheBorder)
{
    // 10 percent is added at each side: 10 of the width 100 and 5 of the height 50. Touching the
    // range at 0 already counts as not inside.
    const TAreaRect travelled = CutOffRect({10, 20, 110, 70}, 10);
    EXPECT_EQ(travelled, (TAreaRect{0, 15, 120, 75}));
    EXPECT_FALSE(IsStrictlyInside(travelled, {0, 0, 200, 200}));
    EXPECT_TRUE(IsStrictlyInside(travelled, {-1, 0, 200, 200}));
}

TEST(CurveLimits, GapsCouplingAndRebasing)
{
    const TCurveLimitRules distance(TCurveControl::Distance, true, {0, 1000});
    const TCurveLimitRules load(TCurveControl::Load, false, {0, 1000});
    EXPECT_FALSE(distance.KeepsGap({100, 85}, 20));
    EXPECT_TRUE(distance.KeepsGap({100, 80}, 20));
    EXPECT_FALSE(load.KeepsGap({0, 1}, 20));
    EXPECT_TRUE(load.KeepsGap({0, 0}, 9));

    // 120.7 is cut to 120 and the bottom follows by 20. In the next line the bottom reaches 0
    // after 50, so the top stops at 50 and the gap stays.
    EXPECT_EQ(distance.Moved({100, 50}, TopLimit, 120.7, true), (TCurveLimits{120, 70}));
    EXPECT_EQ(distance.Moved({100, 50}, TopLimit, 10, true), (TCurveLimits{50, 0}));
    EXPECT_EQ(load.Moved({-20, 20}, BottomLimit, -5, false), (TCurveLimits{-20, 0}));
    EXPECT_EQ(load.ToSlider(-20), 20);
    EXPECT_EQ(TCurveLimitRules(TCurveControl::Load, true, {}).ToSlider(20), 80);

    EXPECT_EQ(RebaseLimits({40, -40}, true, 30), (TCurveLimits{70, -10}));
    EXPECT_EQ(RebaseLimits({70, -10}, false, 30), (TCurveLimits{40, -40}));
}

TEST(Resonance, QIsTheFrequencyOverTheWidthOfItsPeak)
{
    // The amplitudes stand 10 Hz apart from 1000 Hz on.
    const std::vector<double> peak{10, 20, 60, 110, 60, 20, 10};
    const std::vector<double> twoPeaks{0, 100, 0, 0, 5, 10, 5, 0};
    // The width is taken at 70 % of the height above the lowest amplitude. For peak that is 10 +
    // 0.7 * 100 = 80, crossed at 1024 and 1036 Hz, hence 12. The frequency need not be the top:
    // 1000 and 1059 find the same peak, while 1012 and 1044 find different ones in twoPeaks.
    const struct {
        std::vector<double> Amplitudes;
        double Frequency;
        double Width;
    } cases[] = {
        {peak, 1030, 12},
        {peak, 1025, 12},
        {peak, 1035, 12},
        {peak, 1000, 12},
        {peak, 1059, 12},
        {twoPeaks, 1012, 6},
        {twoPeaks, 1044, 12},
        {{0, 0, 10, 10, 0, 0}, 1025, 16},
        // Without a Q: outside, too short, flat, cut off, and no numbers.
        {peak, 999, 0},
        {peak, 1061, 0},
        {peak, qQNaN(), 0},
        {{0, 5, 10, 5, 0}, 1020, 0},
        {{3, 3, 3, 3, 3, 3}, 1020, 0},
        {{10, 8, 6, 4, 2, 0}, 1005, 0},
        {{0, 2, 4, 6, 10, 9}, 1040, 0},
        {{0, 0, qQNaN(), 10, 0, 0}, 1030, 0},
    };
    for (const auto& [amplitudes, frequency, width] : cases) {
        std::vector<TDPoint> curve;
        for (const double amplitude : amplitudes)
            curve.push_back({1000 + 10.0 * static_cast<double>(curve.size()), amplitude});
        // A width of 0 stands for no Q, where 0 is expected and nothing is divided.
        EXPECT_NEAR(QFactor(curve, frequency), width == 0 ? 0 : frequency / width, 1e-9)
            << testing::PrintToString(amplitudes) << " at " << frequency;
    }
}

} // namespace
} // namespace zr::afmclient
