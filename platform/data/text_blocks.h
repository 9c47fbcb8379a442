#pragma once

#include <QByteArrayView>
#include <QMap>
#include <QStringList>

#include <vector>

namespace zr::text_syntax {

/// Thrown where a text breaks the format. `Line` counts from 1.
struct TSyntaxError {
    qsizetype Line = 0;
    QString Reason;
};

struct TComment {
    qsizetype Line = 0;
    QString Value;
};

/// The lines of one field.
struct TBlock {
    qsizetype FirstLine = 0;
    /// By the keys of text_syntax.h.
    QMap<QString, TComment> Comments;
    QStringList Titles;
    std::size_t Columns = 0;
    /// Row by row.
    std::vector<double> Cells;

    std::size_t Rows() const { return Columns == 0 ? 0 : Cells.size() / Columns; }
    bool HasContent() const { return Columns > 0; }
};

/// Splits a text into its fields, each with titles or at least one row. Throws `TSyntaxError`.
std::vector<TBlock> SplitIntoBlocks(QByteArrayView text);

} // namespace zr::text_syntax
