/*
 * Rates how sharp a resonance is from a sampled amplitude curve. `QFactor` turns away unusable
 * input, lets `FindPeak` climb to the nearby top, and has `FindCrossing` walk down both flanks to
 * find the peak's width. The helpers rely on those checks and do not repeat them.
 */
#include "afmclient/processes/resonance.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zr::afmclient {

namespace {

using TCurve = std::span<const TDPoint>;

constexpr std::size_t FewestPoints = 6;
constexpr double WidthLevel = 0.7;

bool Holds(TCurve curve, std::ptrdiff_t index)
{
    return index >= 0 && index < std::ssize(curve);
}

/// Climbs from the two points around `frequency`, which lies within the curve.
std::ptrdiff_t FindPeak(TCurve curve, double frequency)
{
    // A point is always found, as the last one is not below `frequency`. `right` is 0 only when
    // the first point matches exactly; `left` then equals it and cannot become -1.
    const std::ptrdiff_t right =
        std::ranges::find_if(curve, [frequency](TDPoint point) { return point.x >= frequency; }) - curve.begin();
    const std::ptrdiff_t left = curve[right].x > frequency ? right - 1 : right;

    // On a tie, as when a point is hit exactly, the climb goes left only if the left neighbour is
    // higher.
    const bool leftwards = curve[left].y == curve[right].y ? left > 0 && curve[left - 1].y > curve[left].y
                                                           : curve[left].y > curve[right].y;
    const int step = leftwards ? -1 : 1;
    std::ptrdiff_t peak = leftwards ? left : right;
    // Equal neighbours are passed too, so a plateau does not stop the climb: from the first 3 in
    // 1, 3, 3, 2 it ends on the second.
    while (Holds(curve, peak + step) && curve[peak + step].y >= curve[peak].y)
        peak += step;
    return peak;
}

/// The frequency at which the curve, followed from `peak` by `step`, has first fallen to `level`.
std::optional<double> FindCrossing(TCurve curve, std::ptrdiff_t peak, int step, double level)
{
    for (std::ptrdiff_t index = peak + step; Holds(curve, index); index += step) {
        const TDPoint inner = curve[index - step];
        const TDPoint outer = curve[index];
        // `inner` still lies above the level, so the divisor is positive. Between (100, 10) and
        // (102, 6), level 7 is crossed at 101.5.
        if (outer.y <= level)
            return std::lerp(inner.x, outer.x, (inner.y - level) / (inner.y - outer.y));
    }
    return std::nullopt;
}

} // namespace

double QFactor(std::span<const TDPoint> curve, double frequency)
{
    // The size is tested before the ends are read, and the negated form also turns away a NaN
    // frequency.
    if (curve.size() < FewestPoints || !(frequency >= curve.front().x && frequency <= curve.back().x))
        return 0;
    if (!std::ranges::all_of(curve, [](TDPoint point) { return std::isfinite(point.x + point.y); }))
        return 0;
    const std::ptrdiff_t peak = FindPeak(curve, frequency);
    const double lowest = std::ranges::min(curve, {}, &TDPoint::y).y;
    if (!(curve[peak].y > lowest))
        return 0;

    // A floor of 2 and a peak of 12 give level 9.
    const double level = std::lerp(lowest, curve[peak].y, WidthLevel);
    const std::optional<double> low = FindCrossing(curve, peak, -1, level);
    const std::optional<double> high = FindCrossing(curve, peak, +1, level);
    // Crossings at 298 and 301 with `frequency` 300 give 100.
    return low && high && *high > *low ? frequency / (*high - *low) : 0;
}

} // namespace zr::afmclient
