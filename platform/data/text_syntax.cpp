#include "platform/data/text_syntax.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zr::text_syntax {

std::string_view TakeWord(std::string_view& line)
{
    const auto isBlank = [](char character) { return character == ' ' || character == '\t'; };
    const auto begin = std::ranges::find_if_not(line, isBlank);
    const auto end = std::find_if(begin, line.end(), isBlank);
    line = {end, line.end()};
    return {begin, end};
}

std::optional<double> ParseCell(std::string_view word)
{
    if (word.starts_with('+') && !word.starts_with("+-"))
        word.remove_prefix(1);
    std::array<char, 64> withPoint;
    if (word.find(',') != word.npos && word.size() <= withPoint.size()) {
        std::ranges::replace_copy(word, withPoint.begin(), ',', '.');
        word = {withPoint.data(), word.size()};
    }
    double value = 0;
    const char* const end = word.data() + word.size();
    const std::from_chars_result result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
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
