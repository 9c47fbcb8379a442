#include "platform/data/text_syntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>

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

constexpr std::size_t LongestNumber = 64;
constexpr long long FarthestExponent = 1'000'000;

std::optional<double> ConvertedNumber(std::string_view text)
{
    double value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

bool IsNamedValue(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && std::string_view("nNiI").find(text.front()) != std::string_view::npos;
}

/// `text` with its exponent moved by `shift`, written into `buffer`; nothing when the exponent is no integer.
std::optional<std::string_view> ShiftedNumber(std::string_view text, int shift, std::span<char> buffer)
{
    long long exponent = 0;
    const std::size_t mark = text.find_first_of("eE");
    if (mark != std::string_view::npos) {
        std::string_view digits = text.substr(mark + 1);
        if (digits.starts_with('+') && !digits.starts_with("+-"))
            digits.remove_prefix(1);
        const char* const end = digits.data() + digits.size();
        if (const auto [ptr, ec] = std::from_chars(digits.data(), end, exponent); ec != std::errc() || ptr != end)
            return std::nullopt;
        // Far beyond any double either way, and the shift must not overflow.
        exponent = std::clamp(exponent, -FarthestExponent, FarthestExponent);
        text = text.substr(0, mark);
    }
    char* const start = buffer.data();
    char* out = std::ranges::copy(text, start).out;
    *out++ = 'e';
    out = std::to_chars(out, start + buffer.size(), exponent + shift).ptr;
    return std::string_view(start, out);
}

} // namespace

std::optional<double> ParseCell(std::string_view word, int decimalShift)
{
    if (word.starts_with('+') && !word.starts_with("+-"))
        word.remove_prefix(1);
    const char* const end = word.data() + word.size();
    if (double quick = 0; QuickNumber(word.data(), end, decimalShift, quick) == end)
        return quick;

    const bool hasComma = word.find(',') != word.npos;
    if (!hasComma && (decimalShift == 0 || IsNamedValue(word)))
        return ConvertedNumber(word);
    if (word.size() > LongestNumber)
        return std::nullopt;

    std::array<char, LongestNumber> withPoint{};
    std::ranges::replace_copy(word, withPoint.begin(), ',', '.');
    const std::string_view text(withPoint.data(), word.size());
    if (decimalShift == 0 || IsNamedValue(text))
        return ConvertedNumber(text);
    std::array<char, LongestNumber + 24> shifted{};
    const std::optional<std::string_view> moved = ShiftedNumber(text, decimalShift, shifted);
    return moved ? ConvertedNumber(*moved) : std::nullopt;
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
