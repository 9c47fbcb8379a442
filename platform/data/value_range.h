#pragma once

#include "api/types.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace zr {

/// The range that covers both.
constexpr std::optional<TRange> UniteRanges(std::optional<TRange> a, std::optional<TRange> b)
{
    if (!a || !b)
        return a ? a : b;
    return TRange{std::min(a->Min, b->Min), std::max(a->Max, b->Max)};
}

/// The lowest and the highest finite value; nothing when there is none.
template <class T>
std::optional<TRange> FiniteRange(std::span<const T> values)
{
    T low = std::numeric_limits<T>::max();
    T high = std::numeric_limits<T>::lowest();
    const T* data = values.data();
    const std::size_t count = values.size();
    // NaN fails both comparisons. Infinities are rare enough to be worth a second, slower pass.
#pragma omp simd reduction(min : low) reduction(max : high)
    for (std::size_t i = 0; i < count; ++i) {
        const T value = data[i];
        low = value < low ? value : low;
        high = value > high ? value : high;
    }
    if (low <= high && std::isfinite(low) && std::isfinite(high))
        return TRange{static_cast<double>(low), static_cast<double>(high)};

    std::optional<TRange> range;
    for (const double value : values) {
        if (std::isfinite(value))
            range = UniteRanges(range, TRange{value, value});
    }
    return range;
}

} // namespace zr
