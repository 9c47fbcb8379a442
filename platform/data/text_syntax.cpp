#include "platform/data/text_syntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

namespace zr::text_syntax {

std::string_view TakeWord(std::string_view& line)
{
    const auto isBlank = [](char character) { return character == ' ' || character == '\t'; };
    const auto begin = std::ranges::find_if_not(line, isBlank);
    const auto end = std::find_if(begin, line.end(), isBlank);
    line = {end, line.end()};
    return {begin, end};
}

namespace {

/// Numbers up to this length are worked on in a buffer on the stack.
constexpr std::size_t ShortNumber = 64;
constexpr long long FarthestExponent = 1'000'000;

bool IsNamedValue(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const char first = text.front();
    return first == 'n' || first == 'N' || first == 'i' || first == 'I';
}

/// The exponent after "e" or "E", clamped far beyond any type either way; nothing when it is no integer.
std::optional<long long> ExponentOf(std::string_view digits)
{
    bool negative = false;
    if (digits.starts_with('+') || digits.starts_with('-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    long long exponent = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        // Beyond the clamp, more digits change nothing, and the sum cannot overflow.
        exponent = std::min(exponent * 10 + (digit - '0'), FarthestExponent + 1);
    }
    exponent = std::min(exponent, FarthestExponent);
    return negative ? -exponent : exponent;
}

/// Whether a number in the form that `from_chars` takes, which it found beyond the range of its type, is so
/// large rather than so small: the place of its first digit other than zero, plus its exponent.
bool IsHuge(std::string_view text)
{
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    const long long exponent = mark < text.size() ? ExponentOf(text.substr(mark + 1)).value_or(0) : 0;
    const std::string_view mantissa = text.substr(0, mark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    const long long place =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return place + exponent >= 0;
}

template <class T>
TNumber<T> Converted(std::string_view text)
{
    T value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ptr != end)
        return {};
    if (result.ec == std::errc::result_out_of_range) {
        if (IsHuge(text))
            return {0, TNumberStatus::OutOfRange};
        return {text.starts_with('-') ? -T{0} : T{0}, TNumberStatus::Read};
    }
    return result.ec == std::errc() ? TNumber<T>{value, TNumberStatus::Read} : TNumber<T>{};
}

/// Room for `text` with its exponent written out.
constexpr std::size_t NormalRoom(std::size_t size)
{
    return size + 24;
}

/// `text` with "." for "," where `hasComma`, and its exponent moved by `shift`, written into `buffer`, which has
/// `NormalRoom(text.size())` characters; nothing when the exponent is no integer.
std::optional<std::string_view> Normalise(std::string_view text, bool hasComma, int shift, char* buffer)
{
    char* out = std::ranges::copy(text, buffer).out;
    if (hasComma)
        std::ranges::replace(buffer, out, ',', '.');
    if (shift == 0 || IsNamedValue(text))
        return std::string_view(buffer, out);
    // The exponent ends the number, so its mark is looked for from the end. Where there is more than one, the
    // text is no number either way: the exponent or the mantissa that is left fails to read.
    long long exponent = 0;
    std::size_t afterMark = text.size();
    while (afterMark > 0 && text[afterMark - 1] != 'e' && text[afterMark - 1] != 'E')
        --afterMark;
    if (afterMark > 0) {
        const std::optional<long long> written = ExponentOf(text.substr(afterMark));
        if (!written)
            return std::nullopt;
        exponent = *written;
        out = buffer + afterMark - 1;
    }
    *out++ = 'e';
    out = std::to_chars(out, buffer + NormalRoom(text.size()), exponent + shift).ptr;
    return std::string_view(buffer, out);
}

} // namespace

const char* LongNumber(const char* at, const char* end, int decimalShift, double& value)
{
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        return nullptr;
    } else {
        constexpr int MostDigits = 19;
        constexpr int FarthestPower = 27;
        const bool negative = at != end && *at == '-';
        at += negative;
        // The digits before the point and after it, each in a loop of its own. Zeros that lead the number, as in
        // "0.000123", add no digit.
        std::uint64_t digits = 0;
        const auto skipZeros = [&at, end] {
            const char* const first = at;
            while (at != end && *at == '0')
                ++at;
            return static_cast<int>(at - first);
        };
        const auto takeDigits = [&at, end, &digits] {
            const char* const first = at;
            for (; at != end && static_cast<unsigned char>(*at - '0') < 10; ++at)
                digits = digits * 10 + static_cast<unsigned char>(*at - '0');
            return static_cast<int>(at - first);
        };
        int zeros = skipZeros();
        int count = takeDigits();
        int power = decimalShift;
        if (at != end && (*at == '.' || *at == ',')) {
            ++at;
            const int fractionZeros = count == 0 ? skipZeros() : 0;
            const int fraction = takeDigits();
            zeros += fractionZeros;
            count += fraction;
            power -= fractionZeros + fraction;
        }
        if (count + zeros == 0 || count > MostDigits)
            return nullptr;
        if (at != end && (*at | 0x20) == 'e') {
            ++at;
            const bool below = at != end && *at == '-';
            at += below || (at != end && *at == '+');
            // Two digits are as far as an exponent of the power allowed here goes; longer ones take the careful way.
            const char* const first = at;
            int written = 0;
            for (; at != end && at - first < 3 && static_cast<unsigned char>(*at - '0') < 10; ++at)
                written = written * 10 + (*at - '0');
            if (at == first || at - first > 2)
                return nullptr;
            power += below ? -written : written;
        }
        if (at != end && *at != ' ' && *at != '\t')
            return nullptr;
        if (digits == 0) {
            value = negative ? -0.0 : 0.0;
            return at;
        }
        if (std::abs(power) > FarthestPower)
            return nullptr;
        static const std::array<long double, FarthestPower + 1> powers = [] {
            std::array<long double, FarthestPower + 1> made{};
            long double next = 1;
            for (long double& each : made) {
                each = next;
                next *= 10;
            }
            return made;
        }();
        const long double extended = power >= 0 ? static_cast<long double>(digits) * powers[power]
                                                : static_cast<long double>(digits) / powers[-power];
        // The eleven bits of the extended mantissa that a double has no room for. The mantissa, with its leading
        // bit, is the first eight bytes of the x87 format, the only one with 64 bits of mantissa.
        std::uint64_t mantissa = 0;
        std::memcpy(&mantissa, &extended, sizeof mantissa);
        if ((mantissa & 0x7FF) == 0x400)
            return nullptr;
        const auto nearest = static_cast<double>(extended);
        value = negative ? -nearest : nearest;
        return at;
    }
}

template <class T>
TNumber<T> ReadNumber(std::string_view word, int decimalShift)
{
    if (word.starts_with('+') && !word.starts_with("+-"))
        word.remove_prefix(1);
    const char* const end = word.data() + word.size();
    // The quick reading gives the double nearest to the number; a float from it would be rounded twice.
    if constexpr (std::is_same_v<T, double>) {
        if (double quick = 0; QuickNumber(word.data(), end, decimalShift, quick) == end)
            return {quick, TNumberStatus::Read};
    }
    if constexpr (std::is_same_v<T, double>) {
        if (double nearest = 0; LongNumber(word.data(), end, decimalShift, nearest) == end)
            return {nearest, TNumberStatus::Read};
    }
    const bool hasComma = word.find(',') != word.npos;
    if (!hasComma && (decimalShift == 0 || IsNamedValue(word)))
        return Converted<T>(word);
    std::array<char, NormalRoom(ShortNumber)> onStack; // written before it is read
    std::string onHeap;
    char* buffer = onStack.data();
    if (word.size() > ShortNumber) {
        onHeap.resize(NormalRoom(word.size()));
        buffer = onHeap.data();
    }
    const std::optional<std::string_view> normal = Normalise(word, hasComma, decimalShift, buffer);
    return normal ? Converted<T>(*normal) : TNumber<T>{};
}

template TNumber<double> ReadNumber(std::string_view, int);
template TNumber<float> ReadNumber(std::string_view, int);

std::optional<double> ParseCell(std::string_view word, int decimalShift)
{
    const TNumber<double> number = ReadNumber<double>(word, decimalShift);
    return number.Status == TNumberStatus::Read ? std::optional(number.Value) : std::nullopt;
}

std::optional<int> DecimalExponent(double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return std::nullopt;
    const auto exponent = static_cast<int>(std::lround(std::log10(factor)));
    return std::abs(std::pow(10.0, exponent) - factor) <= 1e-12 * factor ? std::optional(exponent) : std::nullopt;
}

bool LooksLikeTitles(std::string_view line)
{
    if (line.find('\t') == line.npos) {
        // "Z, nm" is a title, and "x 2 3" a row with a bad cell.
        const std::string_view first = TakeWord(line);
        if (first.empty() || ParseCell(first))
            return false;
        int words = 0;
        int numbers = 0;
        for (std::string_view word; !(word = TakeWord(line)).empty(); ++words)
            numbers += ParseCell(word).has_value();
        return words == 0 || numbers < words;
    }

    while (!line.empty()) {
        std::string_view cell = line.substr(0, line.find('\t'));
        line.remove_prefix(std::min(cell.size() + 1, line.size()));
        if (ParseCell(TakeWord(cell)) && TakeWord(cell).empty())
            return false;
    }
    return true;
}

} // namespace zr::text_syntax
