#include "platform/data/text_blocks.h"

#include "platform/data/text_syntax.h"
#include "platform/system/ansi_text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

namespace zr::text_syntax {

namespace {

constexpr const char* Keys[] = {Channel, Name, Width, Height, XOffset, YOffset, ValueUnits, Columns};
constexpr const char* MatrixKeys[] = {Width, Height, XOffset, YOffset, ValueUnits};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t LongestQuote = 40;

QString Decoded(std::string_view text)
{
    return FromFileText({text.data(), std::ssize(text)});
}

class TBlockSplitter {
public:
    /// `line` has no blanks at its ends.
    void AddLine(std::string_view line)
    {
        ++FLine;
        const bool afterBlank = std::exchange(FAfterBlank, line.empty());
        if (line.empty() || (FInNote && !afterBlank))
            return;
        FInNote = false;

        const bool hasContent = FBlock.HasContent();
        if (!hasContent && FBlock.Comments.contains(Columns))
            AddTitles(line);
        else if (line.starts_with('#'))
            AddComment(Decoded(line.substr(1)));
        else if (hasContent && afterBlank && line.ends_with(':'))
            FInNote = true;
        else if (((!hasContent && !DeclaresMatrix()) || (hasContent && afterBlank)) && LooksLikeTitles(line))
            AddTitles(line);
        else
            AddRow(line);
    }

    std::vector<TBlock> Finish()
    {
        CloseBlock();
        return std::move(FBlocks);
    }

private:
    /// Where the comments describe a matrix, its first line is a row like any other, however it reads.
    bool DeclaresMatrix() const
    {
        return std::ranges::any_of(MatrixKeys, [this](const char* key) { return FBlock.Comments.contains(key); });
    }

    /// Comments that nothing has followed yet stay for the lines to come.
    void CloseBlock()
    {
        if (FBlock.HasContent())
            FBlocks.push_back(std::exchange(FBlock, {}));
    }

    void AddComment(const QString& text)
    {
        const QString name = text.section(':', 0, 0).trimmed();
        const auto* key = std::ranges::find_if(
            Keys, [&name](const char* each) { return name.compare(each, Qt::CaseInsensitive) == 0; });
        if (key == std::end(Keys) || !text.contains(':'))
            return;
        const QString value = text.section(':', 1).trimmed();
        // Other programs use this key too, to name the columns.
        if (std::string_view(*key) == Columns && value.toInt() <= 0)
            return;
        CloseBlock();
        FBlock.Comments[*key] = {FLine, value};
    }

    void AddTitles(std::string_view line)
    {
        CloseBlock();
        FBlock.FirstLine = FLine;
        FBlock.Titles = Decoded(line).split('\t', Qt::SkipEmptyParts);
        FBlock.Columns = FBlock.Titles.size();
    }

    /// Only the first row is counted here; `ReadRow` checks the others as it reads them.
    void AddRow(std::string_view line)
    {
        const bool first = FBlock.RowTexts.empty();
        FBlock.RowTexts.push_back({line, FLine});
        if (!first)
            return;
        std::size_t count = 0;
        for (std::string_view rest = line; !TakeWord(rest).empty();)
            ++count;

        if (!FBlock.HasContent()) {
            FBlock.FirstLine = FLine;
            FBlock.Columns = count;
        } else if (count > 1 && FBlock.Columns == 1) {
            SplitTitlesAtBlanks();
        }
        if (count != FBlock.Columns)
            throw TSyntaxError{FLine, QString("expected %1 values, found %2").arg(FBlock.Columns).arg(count)};
    }

    /// "Z, nm Force, nN" has two titles.
    void SplitTitlesAtBlanks()
    {
        FBlock.Titles = FBlock.Titles.first().simplified().replace(", ", ",").split(' ');
        FBlock.Columns = FBlock.Titles.size();
    }

    std::vector<TBlock> FBlocks;
    TBlock FBlock;
    qsizetype FLine = 0;
    bool FAfterBlank = false;
    bool FInNote = false;
};

} // namespace

QString Visible(const QString& text)
{
    qsizetype length = std::min(text.size(), static_cast<qsizetype>(LongestQuote));
    if (length < text.size() && text[length - 1].isHighSurrogate())
        --length;
    QString shown;
    shown.reserve(length + 1);
    for (const QChar character : QStringView(text).first(length)) {
        if (character == u'\t')
            shown += u"\\t";
        // A space other than the blank, such as a no-break space, would pass for one, so it is escaped too.
        else if (character == u' ' || (character.isPrint() && !character.isSpace()))
            shown += character;
        else
            shown +=
                QString(character.unicode() < 0x100 ? "\\x%1" : "\\u%1")
                    .arg(QString::number(character.unicode(), 16).toUpper(), character.unicode() < 0x100 ? 2 : 4, u'0');
    }
    if (length < text.size())
        shown += u'\u2026';
    return shown;
}

namespace {

/// The first bytes of `word`, enough for more characters than a message quotes however many bytes each takes, cut
/// where no UTF-8 character is split.
std::string_view QuotedPart(std::string_view word)
{
    std::size_t size = std::min(word.size(), 4 * LongestQuote + 8);
    while (size < word.size() && size > 0 && (static_cast<unsigned char>(word[size]) & 0xC0) == 0x80)
        --size;
    return word.substr(0, size);
}

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

/// A number read from a row, and where it ends there.
template <class T>
struct TCell {
    const char* End = nullptr;
    T Value = 0;
};

/// Reads the number at `at` in `row`, which the quick reading did not take.
/// A double with all its digits, as the writer gives one, is read in one pass from the row; any other form is found
/// as a word and read the careful way. Throws for a word that is no number or out of range, naming its `column`.
template <class T>
TCell<T> ReadUncommon(const TRowText& row, const char* at, int decimalShift, std::size_t column)
{
    const char* const end = row.Text.data() + row.Text.size();
    if constexpr (std::is_same_v<T, double>) {
        if (double value = 0; const char* const after = LongNumber(at, end, decimalShift, value))
            return {after, value};
    }
    const std::string_view word(at, std::find_if(at, end, IsBlank));
    const TNumber<T> slow = ReadNumber<T>(word, decimalShift);
    if (slow.Status != TNumberStatus::Read) {
        const QString quoted = Visible(Decoded(QuotedPart(word)));
        throw TSyntaxError{
            row.Line,
            QString(slow.Status == TNumberStatus::OutOfRange ? "\"%1\" is out of range" : "\"%1\" is not a number")
                .arg(quoted),
            column};
    }
    return {word.data() + word.size(), slow.Value};
}

/// Reads the words of `row` into `cells`, each through `quick` where that can, else `ReadUncommon`.
template <class T, class Quick>
void ReadCells(const TRowText& row, std::span<T> cells, int decimalShift, Quick quick)
{
    const char* at = row.Text.data();
    const char* const end = at + row.Text.size();
    // Every word that starts before the row's last blank has a blank after it, which ends its scans.
    const auto fromEnd = std::find_if(row.Text.rbegin(), row.Text.rend(), IsBlank);
    const char* const lastBlank = fromEnd == row.Text.rend() ? at : std::to_address(fromEnd.base()) - 1;
    std::size_t count = 0;
    for (;; ++count) {
        while (at != end && IsBlank(*at))
            ++at;
        if (at == end)
            break;
        T value = 0;
        const char* const after =
            at < lastBlank ? quick(at, end, value, std::true_type{}) : quick(at, end, value, std::false_type{});
        // The value is handed back rather than written through a reference, so that it can stay in a register.
        if (after) {
            at = after;
        } else {
            const TCell<T> cell = ReadUncommon<T>(row, at, decimalShift, count + 1);
            at = cell.End;
            value = cell.Value;
        }
        if (count < cells.size())
            cells[count] = value;
    }
    if (count != cells.size())
        throw TSyntaxError{row.Line, QString("expected %1 values, found %2").arg(cells.size()).arg(count)};
}

} // namespace

void ReadRow(const TRowText& row, std::span<double> cells, int decimalShift)
{
    TLastExponent last;
    ReadCells(row, cells, decimalShift,
              [decimalShift, &last](const char* at, const char* end, double& value, auto blankAhead) {
                  return QuickNumber<blankAhead()>(at, end, decimalShift, value, last);
              });
}

void ReadRow(const TRowText& row, std::span<float> cells)
{
    // A whole number of up to 7 digits is a float exactly; anything else is converted from its text.
    ReadCells(row, cells, 0, [](const char* at, const char* end, float& value, auto blankAhead) -> const char* {
        double whole = 0;
        const char* const after = QuickNumber<blankAhead()>(at, end, 0, whole);
        if (!after || std::abs(whole) >= 1e7 || whole != std::trunc(whole))
            return nullptr;
        value = static_cast<float>(whole);
        return after;
    });
}

std::vector<TBlock> SplitIntoBlocks(QByteArrayView text)
{
    std::string_view rest(text.data(), text.size());
    if (rest.starts_with(ByteOrderMark))
        rest.remove_prefix(ByteOrderMark.size());
    TBlockSplitter splitter;
    while (!rest.empty()) {
        const std::size_t length = std::min(rest.find('\n'), rest.size());
        // Looked for while the line is in the cache, rather than in a pass of its own over the whole text.
        if (rest.substr(0, length).find('\0') != rest.npos)
            throw TNotText{};
        const QByteArrayView line = QByteArrayView(rest.data(), static_cast<qsizetype>(length)).trimmed();
        splitter.AddLine({line.begin(), line.end()});
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return splitter.Finish();
}

} // namespace zr::text_syntax
