#pragma once

#include "api/types.h"

#include <span>

namespace zr::afmclient {

/// The quality factor Q = `frequency` / W of the resonance on whose slope or top `frequency` lies. W is the full
/// width of that peak at 70 % of its height above the curve's lowest amplitude, between interpolated crossings.
///
/// `curve` holds amplitudes by ascending frequency. The result is 0 for fewer than 6 points, a frequency outside the
/// curve, a flat curve, and a peak that the curve does not hold down to that level on both sides.
double QFactor(std::span<const TDPoint> curve, double frequency);

} // namespace zr::afmclient
