#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

/// What the reader and the writer of the text format agree on.
namespace zr::text_syntax {

/// The keys of the comment lines `# Key: value`.
inline constexpr char Channel[] = "Channel";
inline constexpr char Name[] = "Name";
inline constexpr char Width[] = "Width";
inline constexpr char Height[] = "Height";
inline constexpr char XOffset[] = "X offset";
inline constexpr char YOffset[] = "Y offset";
inline constexpr char ValueUnits[] = "Value units";
/// Says that the next line holds the column titles, whatever it looks like.
inline constexpr char Columns[] = "Columns";

/// Takes the next run of characters other than blanks and tabs from the front of `line`; empty at its end.
std::string_view TakeWord(std::string_view& line);

/// How reading a number went.
enum class TNumberStatus { Read, NotANumber, OutOfRange };

template <class T>
struct TNumber {
    T Value = 0;
    TNumberStatus Status = TNumberStatus::NotANumber;
};

/// A number with "." or ",", or "nan" or "inf", of any length, in the type `T` that stores it: converted once,
/// so that it is rounded once. `decimalShift` is added to the number's decimal exponent before it is converted,
/// so that "1.3696e-08" with 9 is exactly 13.696, where 1.3696e-08 x 1e9 would be 13.696000000000002. A number
/// beyond the range of `T` is out of range; one too small for it reads as the nearest value it has.
template <class T>
TNumber<T> ReadNumber(std::string_view word, int decimalShift = 0);
extern template TNumber<double> ReadNumber(std::string_view, int);
extern template TNumber<float> ReadNumber(std::string_view, int);

/// `ReadNumber` for a double, where it is one. Unlike `ParseReal` it is quick enough for millions of cells.
std::optional<double> ParseCell(std::string_view word, int decimalShift = 0);

namespace detail {

/// Whether the four bytes of `four`, the first the lowest, are all digits.
inline bool FourDigits(std::uint32_t four)
{
    // A byte below '0' sets its top bit in the difference, and one above '9' in the sum.
    return (((four - 0x30303030u) | (four + 0x46464646u)) & 0x80808080u) == 0;
}

/// The number that four digits make, the first the highest: pairs, then both pairs, each in one product.
inline std::uint32_t ValueOfFourDigits(std::uint32_t four)
{
    const std::uint32_t values = four - 0x30303030u;
    const std::uint32_t pairs = ((values * 10) + (values >> 8)) & 0x00FF00FFu;
    return ((pairs * 100) + (pairs >> 16)) & 0xFFFFu;
}

/// Whether the four bytes of `four`, the first the lowest, are "e" or "E", a sign and two digits.
inline bool SignAndTwoDigits(std::uint32_t four)
{
    // Both signs have the bit that makes a capital small, so one "or" folds "E-" into "e-" and leaves the sign.
    const std::uint32_t mark = (four | 0x2020u) & 0xFFFFu;
    const std::uint32_t digits = four >> 16;
    return (mark == ('e' | '-' << 8) || mark == ('e' | '+' << 8))
           && (((digits - 0x3030u) | (digits + 0x4646u)) & 0x8080u) == 0;
}

} // namespace detail

/// The exponent of the last number that `QuickNumber` read, as its four bytes ("e-05") and their value. The numbers
/// of a row mostly lie within one decade, so that they share it, and the next one takes it in one comparison. It
/// begins as "e+00", which means what it says wherever it is found.
struct TLastExponent {
    std::uint32_t Word = 'e' | '+' << 8 | '0' << 16 | '0' << 24;
    int Value = 0;
};

/// Reads the number at `at` the quick way, with `decimalShift` as in `ParseCell`, where that can be
/// done exactly: up to 15 digits with "." or "," and an exponent that keeps the value within 10^±22 of
/// them, which is one exact product or quotient. Answers where the number ends, which is `end` or a
/// blank, or null. With `BlankAhead` the caller knows that a blank lies between `at` and `end`, which
/// stops every scan below, so that no character has to be compared with `end` as well. `last` carries the
/// exponent from one number of a row to the next. It is always inlined, since the rows' loops run at about four
/// instructions a cycle, and a call costs as much as the reading of a short number's fraction.
template <bool BlankAhead = false>
[[gnu::always_inline]] inline const char* QuickNumber(const char* at, const char* end, int decimalShift, double& value,
                                                      TLastExponent& last)
{
    const auto more = [end](const char* place) { return BlankAhead || place != end; };
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int largestPower = std::size(powers) - 1;
    const bool negative = more(at) && *at == '-';
    at += negative;
    std::uint64_t mantissa = 0;
    int exponent = decimalShift;
    const char* const first = at;
    for (; more(at) && static_cast<unsigned char>(*at - '0') < 10; ++at)
        mantissa = mantissa * 10 + static_cast<unsigned char>(*at - '0');
    auto count = at - first;
    // A whole number that a blank or the end follows, the most common cell of all, needs none of the
    // checks for a fraction and an exponent below.
    if (count != 0 && count <= 15 && (!more(at) || *at == ' ' || *at == '\t')) {
        const auto magnitude = static_cast<double>(mantissa);
        if (decimalShift == 0) {
            value = negative ? -magnitude : magnitude;
            return at;
        }
        if (decimalShift >= -largestPower && decimalShift <= largestPower) {
            value = decimalShift < 0 ? magnitude / powers[-decimalShift] : magnitude * powers[decimalShift];
            value = negative ? -value : value;
            return at;
        }
    }
    // Four digits of a fraction and the last exponent, as 16-bit samples in any unit give "2.9835e-05", are the rest
    // of the number in one 64-bit word.
    bool fourAndLast = false;
    if (more(at) && (*at == '.' || *at == ',')) {
        const char* const fraction = ++at;
        // The first four digits at once, where they are digits; the loop takes the rest.
        if (std::uint64_t eight = 0;
            end - at >= 9 && (std::memcpy(&eight, at, 8), detail::FourDigits(static_cast<std::uint32_t>(eight)))) {
            mantissa = mantissa * 10'000 + detail::ValueOfFourDigits(static_cast<std::uint32_t>(eight));
            at += 4;
            fourAndLast = static_cast<std::uint32_t>(eight >> 32) == last.Word && count <= 11;
        } else if (std::uint32_t four = 0; end - at >= 4 && (std::memcpy(&four, at, 4), detail::FourDigits(four))) {
            mantissa = mantissa * 10'000 + detail::ValueOfFourDigits(four);
            at += 4;
        }
        if (fourAndLast) {
            exponent += last.Value - 4;
            at += 4;
        } else {
            for (; more(at) && static_cast<unsigned char>(*at - '0') < 10; ++at)
                mantissa = mantissa * 10 + static_cast<unsigned char>(*at - '0');
            exponent -= static_cast<int>(at - fraction);
            count += at - fraction;
        }
    }
    if (!fourAndLast) {
        // More digits might not fit the exact mantissa, or even wrap it.
        if (count == 0 || count > 15)
            return nullptr;
        // The exponent that the writer gives, a sign and two digits ("e-05"), read from one 32-bit word where a
        // blank or the end follows it: the last one again in one comparison. Any other form takes the loop below.
        if (std::uint32_t four = 0; end - at >= 5 && (std::memcpy(&four, at, 4), four == last.Word)) {
            exponent += last.Value;
            at += 4;
        } else if (end - at >= 5 && detail::SignAndTwoDigits(four)) {
            const std::uint32_t digits = (four >> 16) - 0x3030u;
            const auto written = static_cast<int>((digits & 0xFFu) * 10 + (digits >> 8));
            last = {four, (four & 0xFF00u) == ('-' << 8) ? -written : written};
            exponent += last.Value;
            at += 4;
        } else if (more(at) && (*at | 0x20) == 'e') {
            ++at;
            const bool below = more(at) && *at == '-';
            at += below || (more(at) && *at == '+');
            // Unsigned, so that the digits of a long exponent wrap harmlessly before it is left to the careful
            // reading.
            unsigned written = 0;
            const unsigned tens = end - at >= 3 ? static_cast<unsigned char>(at[0] - '0') : 10;
            const unsigned ones = end - at >= 3 ? static_cast<unsigned char>(at[1] - '0') : 10;
            // Two digits, the fewest that the writer gives an exponent, are read at once where a third byte is left.
            if (tens < 10 && ones < 10 && static_cast<unsigned char>(at[2] - '0') >= 10) {
                written = tens * 10 + ones;
                at += 2;
            } else {
                const char* const digits = at;
                for (; more(at) && static_cast<unsigned char>(*at - '0') < 10; ++at)
                    written = written * 10 + static_cast<unsigned char>(*at - '0');
                if (at == digits || at - digits > 4)
                    return nullptr;
            }
            exponent += below ? -static_cast<int>(written) : static_cast<int>(written);
        }
    }
    // Fifteen digits at most are below 2^53, so that the mantissa is a double exactly.
    if (exponent < -largestPower || exponent > largestPower)
        return nullptr;
    const auto magnitude = static_cast<double>(mantissa);
    value = exponent < 0 ? magnitude / powers[-exponent] : magnitude * powers[exponent];
    value = negative ? -value : value;
    return !more(at) || *at == ' ' || *at == '\t' ? at : nullptr;
}

/// The same for a number on its own.
template <bool BlankAhead = false>
inline const char* QuickNumber(const char* at, const char* end, int decimalShift, double& value)
{
    TLastExponent none;
    return QuickNumber<BlankAhead>(at, end, decimalShift, value, none);
}

/// Reads the number at `at` exactly where `QuickNumber` cannot, with `decimalShift` as in `ParseCell`: up to 19
/// digits after the zeros that lead it, and a power of ten within 10^27 of them. The digits and that power are exact
/// in an extended double, so that their product or quotient is rounded once there; rounding that to a double gives
/// the nearest double too, but where the extended result lies just halfway between two doubles, where the exact
/// value may lie to either side. Answers where the number ends, which is `end` or a blank, or null for that case and
/// for any other form, which `ReadNumber` then takes the careful way.
const char* LongNumber(const char* at, const char* end, int decimalShift, double& value);

/// The power of ten that `factor` is, if it is one.
std::optional<int> DecimalExponent(double factor);

/// Whether a line is column titles, rather than numbers with perhaps a bad one among them.
bool LooksLikeTitles(std::string_view line);

/// The scale of an axis that is `extent` long with `count` samples.
inline float AxisScale(double extent, int count)
{
    return static_cast<float>(extent / count);
}

} // namespace zr::text_syntax
