#pragma once

#include "api/types.h"

#include <array>
#include <cstddef>

namespace zr {

/// The colours that new curves get in turn.
inline constexpr std::array CurveColors{clRed,     clBlue, clGreen, clAqua, clYellow,
                                        clFuchsia, clTeal, clLime,  clNavy, clOlive};

/// The colour of curve `index`, counted from 0; the list repeats.
constexpr TColor CurveColor(std::size_t index)
{
    return CurveColors[index % CurveColors.size()];
}

} // namespace zr
