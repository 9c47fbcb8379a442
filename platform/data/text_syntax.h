#pragma once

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

/// A number with "." or ",", or "nan" or "inf". Unlike `ParseReal` it is quick enough for millions of cells.
std::optional<double> ParseCell(std::string_view word);

/// Whether a line is column titles, rather than numbers with perhaps a bad one among them.
bool LooksLikeTitles(std::string_view line);

/// The scale of an axis that is `extent` long with `count` samples.
inline float AxisScale(double extent, int count)
{
    return static_cast<float>(extent / count);
}

} // namespace zr::text_syntax
