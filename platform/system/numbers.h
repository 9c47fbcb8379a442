#pragma once

#include <QString>

#include <optional>

namespace zr {

/// `value` cut towards zero and held within `low` to `high`; NaN gives `low`.
/// This and `RoundToIndex` are the ways by which a real becomes an integer.
constexpr int TruncToIndex(double value, int low, int high)
{
    if (!(value > low))
        return low;
    return value < high ? static_cast<int>(value) : high;
}

/// `value` rounded, halves away from zero, and held within `low` to `high`; NaN gives `low`.
constexpr int RoundToIndex(double value, int low, int high)
{
    return TruncToIndex(value < 0 ? value - 0.5 : value + 0.5, low, high);
}

/// The bound of `TruncToInt` and `RoundToInt`: small enough that sums and differences cannot overflow.
inline constexpr int IntegerLimit = 1 << 29;

/// For pixels and other integers without a natural range; NaN gives 0.
constexpr int TruncToInt(double value)
{
    return value == value ? TruncToIndex(value, -IntegerLimit, IntegerLimit) : 0;
}

constexpr int RoundToInt(double value)
{
    return value == value ? RoundToIndex(value, -IntegerLimit, IntegerLimit) : 0;
}

/// A finite real written with "." or ",", whatever the locale. Blanks around it are allowed.
std::optional<double> ParseReal(QStringView text);

/// A decimal integer. Blanks around it are allowed.
std::optional<int> ParseInt(QStringView text);

/// The shortest text, with ".", that reads back to the same number of that type.
QString ExactText(double value);
QString ExactText(float value);

/// The double of the shortest decimal that reads back as `value`: 0.05f gives 0.05, not 0.0500000007. Scales are
/// stored as floats; products of them, such as areas, keep the decimals that the user typed.
double DecimalOf(float value);

} // namespace zr
