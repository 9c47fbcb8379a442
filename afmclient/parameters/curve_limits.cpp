/*
 * Keeps the two ends of a force curve within their ranges, for distances and loads, absolute or
 * relative. The constructor settles the range of each end, and the other methods rely on it. For
 * distances the top limit is the larger number, for loads the smaller, which explains the opposite
 * signs throughout.
 */
#include "afmclient/parameters/curve_limits.h"

#include <algorithm>
#include <cmath>

namespace zr::afmclient {

namespace {

constexpr TRange Percent{0, 100};

double Within(double value, TRange range)
{
    return std::max(range.Min, std::min(value, range.Max));
}

} // namespace

TCurveLimitRules::TCurveLimitRules(TCurveControl control, bool absolute, TRange extension)
    : FControl(control), FAbsolute(absolute)
{
    const TRange full = control == TCurveControl::Load ? Percent : extension;
    const TRange above{0, full.Span() / 2};
    const TRange below{-full.Span() / 2, 0};
    if (absolute)
        FAllowed = {full, full};
    else if (control == TCurveControl::Load)
        FAllowed = {below, above};
    else
        FAllowed = {above, below};
}

TRange TCurveLimitRules::SliderRange() const
{
    const auto& [top, bottom] = FAllowed;
    return {std::min(top.Min, bottom.Min), std::max(top.Max, bottom.Max)};
}

double TCurveLimitRules::ToSlider(double value) const
{
    if (FControl == TCurveControl::Distance)
        return value;
    // Its own inverse: an absolute load of 30 becomes 70, and 70 becomes 30 again.
    return (FAbsolute ? Percent.Min + Percent.Max : 0) - value;
}

bool TCurveLimitRules::KeepsGap(const TCurveLimits& limits, int points) const
{
    const double drop = limits[TopLimit] - limits[BottomLimit];
    // Whole division: 255 points need 25 percent, and fewer than 10 points need no gap.
    const int leastLoadGap = points / 10;
    return FControl == TCurveControl::Distance ? drop >= points : -drop >= leastLoadGap;
}

TCurveLimits TCurveLimitRules::Moved(TCurveLimits limits, int index, double value, bool coupled) const
{
    const int other = 1 - index;
    const double difference = limits[other] - limits[index];
    // Limits of 500 and -1900 with the top moved to 300 would put the bottom at -2100. If that
    // ends at -2000, the top stops at 400.
    if (coupled)
        value = Within(value + difference, Allowed(other)) - difference;
    limits[index] = std::trunc(Within(value, Allowed(index)));
    if (coupled)
        limits[other] = limits[index] + difference;
    return limits;
}

TCurveLimits RebaseLimits(const TCurveLimits& limits, bool toAbsolute, double reading)
{
    const double shift = toAbsolute ? reading : -reading;
    return {std::trunc(limits[TopLimit] + shift), std::trunc(limits[BottomLimit] + shift)};
}

} // namespace zr::afmclient
