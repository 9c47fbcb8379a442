#pragma once

#include <QByteArrayView>
#include <QMap>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

namespace zr::text_syntax {

/// Thrown where a text breaks the format. `Line` and `Column` count from 1; a column of 0 names none.
struct TSyntaxError {
    qsizetype Line = 0;
    QString Reason;
    std::size_t Column = 0;
};

/// `text` for a message, with its invisible characters written as escapes: "a\tb", "\x01", "\u200B". A long
/// text is cut after its first 40 characters, and "…" marks the cut.
QString Visible(const QString& text);

/// Thrown where a text holds a null byte, which no text file does.
struct TNotText {};

struct TComment {
    qsizetype Line = 0;
    QString Value;
};

/// A line of numbers, not yet read.
struct TRowText {
    std::string_view Text;
    qsizetype Line = 0;
};

/// The lines of one field.
struct TBlock {
    qsizetype FirstLine = 0;
    /// By the keys of text_syntax.h.
    QMap<QString, TComment> Comments;
    QStringList Titles;
    std::size_t Columns = 0;
    /// Read by `ReadRow` once the block is whole, straight into the field.
    std::vector<TRowText> RowTexts;

    std::size_t Rows() const { return RowTexts.size(); }
    bool HasContent() const { return Columns > 0; }
};

/// Splits a text into its fields, each with titles or at least one row. Throws `TSyntaxError`, or
/// `TNotText` where a line holds a null byte. The blocks refer to `text`, which must outlive them.
std::vector<TBlock> SplitIntoBlocks(QByteArrayView text);

/// The numbers of a row, with their decimal exponents moved by `decimalShift`. Throws `TSyntaxError`
/// for a word that is no number or out of range, with its column, and for a count other than that of `cells`.
void ReadRow(const TRowText& row, std::span<double> cells, int decimalShift = 0);
/// The same for cells stored as floats, each converted straight from its text.
void ReadRow(const TRowText& row, std::span<float> cells);

} // namespace zr::text_syntax
