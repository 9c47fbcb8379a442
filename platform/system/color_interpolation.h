#pragma once

#include "api/types.h"

namespace zr {

/// The colour at `t` on the way from `from` (0) to `to` (1), each byte rounded to the nearest.
/// A `t` beyond the ends gives the end's colour, and NaN gives `from`.
constexpr TColor InterpolationColorBytes(TColor from, TColor to, double t)
{
    const double share = t > 0 ? (t < 1 ? t : 1) : 0;
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
    return {mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue())};
}

} // namespace zr
