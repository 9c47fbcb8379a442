#include "platform/data/text_syntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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
    return !text.empty() && std::string_view("nNiI").find(text.front()) != std::string_view::npos;
}

/// The exponent after "e" or "E", clamped far beyond any type either way; nothing when it is no integer.
std::optional<long long> ExponentOf(std::string_view digits)
{
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    long long exponent = 0;
    const char* const end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, exponent);
    if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range) || digits.empty())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        exponent = digits.starts_with('-') ? -FarthestExponent : FarthestExponent;
    return std::clamp(exponent, -FarthestExponent, FarthestExponent);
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

/// `text` with "." for "," and its exponent moved by `shift`, written into `buffer`, which has
/// `NormalRoom(text.size())` characters; nothing when the exponent is no integer.
std::optional<std::string_view> Normalise(std::string_view text, int shift, char* buffer)
{
    char* out = std::ranges::replace_copy(text, buffer, ',', '.').out;
    if (shift == 0 || IsNamedValue(text))
        return std::string_view(buffer, out);
    long long exponent = 0;
    const std::string_view copied(buffer, out);
    if (const std::size_t mark = copied.find_first_of("eE"); mark != std::string_view::npos) {
        const std::optional<long long> written = ExponentOf(copied.substr(mark + 1));
        if (!written)
            return std::nullopt;
        exponent = *written;
        out = buffer + mark;
    }
    *out++ = 'e';
    out = std::to_chars(out, buffer + NormalRoom(text.size()), exponent + shift).ptr;
    return std::string_view(buffer, out);
}

} // namespace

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
    if (word.find(',') == word.npos && (decimalShift == 0 || IsNamedValue(word)))
        return Converted<T>(word);
    std::array<char, NormalRoom(ShortNumber)> onStack{};
    std::string onHeap;
    char* buffer = onStack.data();
    if (word.size() > ShortNumber) {
        onHeap.resize(NormalRoom(word.size()));
        buffer = onHeap.data();
    }
    const std::optional<std::string_view> normal = Normalise(word, decimalShift, buffer);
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
