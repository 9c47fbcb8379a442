#include "platform/data/sample_block.h"

#include "platform/data/sample_type.h"
#include "platform/data/value_range.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zr {

namespace {

constexpr double LargestFloat = std::numeric_limits<float>::max();

bool Covers(TRange outer, TRange inner)
{
    return inner.Min >= outer.Min && inner.Max <= outer.Max;
}

/// The integer nearest to `value`, halves away from 0, as a `To`, which holds it. A narrow `To` goes through 32
/// bits, which vector registers convert to, a wide one through 64.
template <class To>
To Nearest(double value)
{
    using TWide = std::conditional_t<sizeof(To) < sizeof(std::int32_t), std::int32_t, std::int64_t>;
    return static_cast<To>(static_cast<TWide>(value + std::copysign(0.5, value)));
}

/// Writes `convert` of each sample, held within `range` (NaN at its lowest), to `target`. Without a branch or a call
/// for each sample, the loop vectorises.
template <class From, class To, class Convert>
void TransformHeld(std::span<const From> source, std::span<To> target, TRange range, Convert convert)
{
    const From* const from = source.data();
    To* const to = target.data();
    const auto count = std::ssize(source);
#pragma omp simd
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const double sample = static_cast<double>(from[i]);
        const double upper = range.Max < sample ? range.Max : sample;
        to[i] = convert(sample > range.Min ? upper : range.Min);
    }
}

/// The lowest and the highest finite sample (0 to 0 without one), and whether every finite sample is whole, in one
/// pass. From 2^(digits - 1) on every value is whole. Below, adding 2^(digits - 1) leaves no bits for a fraction, so
/// that taking it away again gives the nearest whole value, exactly. Without a branch, a call or a conversion for
/// each sample, the loop vectorises.
template <class T>
std::pair<TRange, bool> RangeAndWholeness(std::span<const T> samples)
{
    if constexpr (std::is_integral_v<T>) {
        return {FiniteRange(samples).value_or(TRange{}), true};
    } else {
        constexpr T allWhole = T{1} / std::numeric_limits<T>::epsilon();
        const T* const all = samples.data();
        const auto count = std::ssize(samples);
        T low = std::numeric_limits<T>::max();
        T high = std::numeric_limits<T>::lowest();
        // The largest distance from a whole value, which NaN and infinity do not have.
        T largest = 0;
#pragma omp simd reduction(min : low) reduction(max : high, largest)
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const T value = all[i];
            low = value < low ? value : low;
            high = value > high ? value : high;
            const T magnitude = std::abs(value);
            const T sample = magnitude < allWhole ? magnitude : T{0};
            const T fraction = std::abs(sample - ((sample + allWhole) - allWhole));
            largest = fraction > largest ? fraction : largest;
        }
        // NaN fails both comparisons; infinities are rare enough to be worth a second, slower pass.
        const bool finite = low <= high && std::isfinite(low) && std::isfinite(high);
        const TRange range = finite ? TRange{low, high} : FiniteRange(samples).value_or(TRange{});
        return {range, largest == 0};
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
    const TSampleConversion conversion(info, source, to);
    if (!conversion)
        return false;
    conversion.Convert(source, 0, target);
    info = conversion.Info();
    return true;
}

TSampleConversion::TSampleConversion(const TSPMMatrixMinInfo& info, std::span<const std::byte> source, TDataType to)
    : FFrom(info.DataType), FInfo(info)
{
    if (source.size() != SampleBlockSize(info) || source.empty())
        return;
    FConverts = VisitSampleType(FFrom, [&]<class From>(From) {
        const std::span samples = SamplesAs<From>(source);
        return VisitSampleType(to, [&]<class To>(To) {
            if constexpr (std::is_floating_point_v<To>) {
                if constexpr (sizeof(From) > sizeof(To))
                    return Covers({-LargestFloat, LargestFloat}, FiniteRange(samples).value_or(TRange{}));
                return true;
            } else {
                constexpr TRange limits{std::numeric_limits<To>::min(), std::numeric_limits<To>::max()};
                const auto [range, whole] = RangeAndWholeness(samples);
                FRange = range;
                FShift = whole ? ExactShift(FInfo.Z, range, limits) : std::nullopt;
                if (FShift) {
                    FInfo.Z.Deskew = static_cast<float>(FInfo.Z.Deskew + *FShift);
                    return true;
                }
                FFromAxis = FInfo.Z;
                const double first = AxisIndexToValue(FFromAxis, range.Min);
                const double last = AxisIndexToValue(FFromAxis, range.Max);
                const auto spread = SpreadAxis(FFromAxis, {std::min(first, last), std::max(first, last)}, limits);
                if (spread)
                    FInfo.Z = *spread;
                return spread.has_value();
            }
        });
    });
    if (FConverts)
        FInfo.DataType = to;
}

void TSampleConversion::Convert(std::span<const std::byte> source, std::size_t first, std::span<std::byte> target) const
{
    if (!FConverts)
        return;
    VisitSampleType(FFrom, [&]<class From>(From) {
        VisitSampleType(FInfo.DataType, [&]<class To>(To) {
            const std::span to = SamplesAs<To>(target);
            const std::span from = SamplesAs<From>(source).subspan(first, to.size());
            if constexpr (std::is_floating_point_v<To>) {
                std::ranges::transform(from, to.begin(), [](From sample) { return static_cast<To>(sample); });
            } else if (FShift) {
                TransformHeld(from, to, FRange,
                              [shift = *FShift](double sample) { return static_cast<To>(sample - shift); });
            } else {
                const double perStep = 1.0 / FInfo.Z.Scale;
                TransformHeld(from, to, FRange,
                              [&, start = FInfo.Z.StartPoint, deskew = FInfo.Z.Deskew](double sample) {
                                  return Nearest<To>((AxisIndexToValue(FFromAxis, sample) - start) * perStep - deskew);
                              });
            }
        });
    });
}

TRange TSampleConversion::ConvertedRange() const
{
    if (!FConverts)
        return {};
    return VisitSampleType(FFrom, [&]<class From>(From) {
        return VisitSampleType(FInfo.DataType, [&]<class To>(To) {
            // The ends of the range are samples, and the conversion keeps or turns round the samples' order.
            const std::array samples{static_cast<From>(FRange.Min), static_cast<From>(FRange.Max)};
            std::array<To, 2> converted{};
            Convert(std::as_bytes(std::span(samples)), 0, std::as_writable_bytes(std::span(converted)));
            const auto [low, high] = std::minmax(converted[0], converted[1]);
            return TRange{static_cast<double>(low), static_cast<double>(high)};
        });
    });
}

} // namespace zr
