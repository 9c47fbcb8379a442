#include "platform/data/sample_block.h"

#include "platform/data/sample_type.h"
#include "platform/data/value_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr {

namespace {

constexpr double LargestFloat = std::numeric_limits<float>::max();

bool Covers(TRange outer, TRange inner)
{
    return inner.Min >= outer.Min && inner.Max <= outer.Max;
}

/// `value` must be far below 2^63.
std::int64_t Nearest(double value)
{
    return static_cast<std::int64_t>(value + std::copysign(0.5, value));
}

/// Whether every finite sample is whole. From 2^(digits - 1) on every value is whole; below, a value is whole when
/// it comes back from an integer the same. Without a branch or a call for each sample, the loop vectorises.
template <class T>
bool AllWhole(std::span<const T> samples)
{
    if constexpr (std::is_integral_v<T>) {
        return true;
    } else {
        using TWhole = std::conditional_t<sizeof(T) <= sizeof(std::int32_t), std::int32_t, std::int64_t>;
        constexpr T allWhole = static_cast<T>(TWhole{1} << (std::numeric_limits<T>::digits - 1));
        const T* const all = samples.data();
        const auto count = std::ssize(samples);
        int fractions = 0;
#pragma omp simd reduction(| : fractions)
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const T sample = std::abs(all[i]) < allWhole ? all[i] : T{0};
            fractions |= static_cast<T>(static_cast<TWhole>(sample)) != sample;
        }
        return fractions == 0;
    }
}

/// What to take from whole samples so that they lie within `limits`, if the axis can make up for it exactly.
std::optional<double> ExactShift(const TSPMAxisInfo& axis, TRange samples, TRange limits)
{
    if (Covers(limits, samples))
        return 0;
    const double shift = samples.Min - limits.Min;
    const double deskew = axis.Deskew + shift;
    if (samples.Span() <= limits.Span() && std::abs(deskew) < LargestFloat && static_cast<float>(deskew) == deskew)
        return shift;
    return std::nullopt;
}

/// An axis on which `heights` spread over the integers of `limits`.
std::optional<TSPMAxisInfo> SpreadAxis(TSPMAxisInfo axis, TRange heights, TRange limits)
{
    // The height of sample 0. What a float loses of it goes into the deskew.
    const double origin = limits.Min < 0 ? heights.Min / 2 + heights.Max / 2 : heights.Min;
    if (!(std::abs(origin) < LargestFloat))
        return std::nullopt;
    axis.StartPoint = static_cast<float>(origin);

    constexpr double margin = 1.000001;
    const double finest = heights.Span() > 0 ? heights.Span() * margin / (limits.Span() - 1) : 1;
    for (double step = std::max<double>(finest, std::numeric_limits<float>::min()); step < LargestFloat; step *= 2) {
        axis.Scale = static_cast<float>(step);
        const double deskew = (origin - axis.StartPoint) / axis.Scale;
        axis.Deskew = static_cast<float>(std::clamp(deskew, -LargestFloat, LargestFloat));
        const TRange samples{AxisValueToIndex(axis, heights.Min), AxisValueToIndex(axis, heights.Max)};
        if (Covers({limits.Min - 0.49, limits.Max + 0.49}, samples))
            return axis;
    }
    return std::nullopt;
}

template <class From, class To>
bool ConvertToReal(std::span<const From> source, std::span<To> target)
{
    if constexpr (sizeof(From) > sizeof(To)) {
        if (!Covers({-LargestFloat, LargestFloat}, FiniteRange(source).value_or(TRange{})))
            return false;
    }
    std::ranges::transform(source, target.begin(), [](From sample) { return static_cast<To>(sample); });
    return true;
}

template <class From, class To>
bool ConvertToInteger(TSPMAxisInfo& axis, std::span<const From> source, std::span<To> target)
{
    constexpr TRange limits{std::numeric_limits<To>::min(), std::numeric_limits<To>::max()};
    const TRange range = FiniteRange(source).value_or(TRange{});
    const auto held = [range](double sample) { return sample > range.Min ? std::min(sample, range.Max) : range.Min; };

    if (const auto shift = AllWhole(source) ? ExactShift(axis, range, limits) : std::nullopt) {
        std::ranges::transform(source, target.begin(),
                               [&](From sample) { return static_cast<To>(held(sample) - *shift); });
        axis.Deskew = static_cast<float>(axis.Deskew + *shift);
        return true;
    }

    const TSPMAxisInfo from = axis;
    const double first = AxisIndexToValue(from, range.Min);
    const double last = AxisIndexToValue(from, range.Max);
    const auto to = SpreadAxis(from, {std::min(first, last), std::max(first, last)}, limits);
    if (!to)
        return false;
    const double perStep = 1.0 / to->Scale;
    std::ranges::transform(source, target.begin(), [&, start = to->StartPoint, deskew = to->Deskew](From sample) {
        return static_cast<To>(Nearest((AxisIndexToValue(from, held(sample)) - start) * perStep - deskew));
    });
    axis = *to;
    return true;
}

} // namespace

std::size_t SampleBlockSize(const TSPMMatrixMinInfo& info)
{
    return std::size_t{info.Nx} * info.Ny * SampleSize(info.DataType);
}

bool ConvertSamples(TSPMMatrixMinInfo& info, std::span<const std::byte> source, TDataType to,
                    std::span<std::byte> target)
{
    const std::size_t count = std::size_t{info.Nx} * info.Ny;
    if (source.empty() || target.empty() || source.size() != SampleBlockSize(info)
        || target.size() != count * SampleSize(to))
        return false;

    const bool converted = VisitSampleType(info.DataType, [&]<class From>(From) {
        return VisitSampleType(to, [&]<class To>(To) {
            if constexpr (std::is_floating_point_v<To>)
                return ConvertToReal(SamplesAs<From>(source), SamplesAs<To>(target));
            else
                return ConvertToInteger(info.Z, SamplesAs<From>(source), SamplesAs<To>(target));
        });
    });
    if (converted)
        info.DataType = to;
    return converted;
}

} // namespace zr
