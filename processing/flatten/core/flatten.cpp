/*
 * Replaces samples by straight-line interpolation between values that surround them. The three
 * rectangle functions differ in the direction they hand to Interpolate, which rewrites the matrix
 * row by row; FlattenLine averages the two neighbouring lines instead. Both work through raw reads
 * and writes.
 */
#include "processing/flatten/core/flatten.h"

#include <numeric>

namespace zr::flatten {

namespace {

enum class TAlong { Rows, Columns, Both };

double Between(double first, double last, int step, int steps)
{
    // Needs steps above 0. The loops below ensure it, as a side of length 0 leaves no position
    // between its ends in the direction in use.
    return first + (last - first) * step / steps;
}

void Interpolate(TPMatrixDataBase& matrix, TRect rect, TAlong along)
{
    rect = rect.ClampedTo(matrix.GetNx(), matrix.GetNy());
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    std::vector<double> top(rect.Columns());
    std::vector<double> bottom(rect.Columns());
    std::vector<double> row(rect.Columns());
    matrix.ReadRawRow(rect.Top, top, rect.Left);
    matrix.ReadRawRow(rect.Bottom, bottom, rect.Left);

    // The borders that are interpolated from stay.
    const int keptRows = along == TAlong::Rows ? 0 : 1;
    const int keptColumns = along == TAlong::Columns ? 0 : 1;
    for (int y = keptRows; y <= height - keptRows; ++y) {
        matrix.ReadRawRow(rect.Top + y, row, rect.Left);
        for (int x = keptColumns; x <= width - keptColumns; ++x) {
            // Where rows are interpolated x skips both ends, so front and back still hold the
            // original border values while the row is being overwritten.
            const auto alongX = [&] { return Between(row.front(), row.back(), x, width); };
            const auto alongY = [&] { return Between(top[x], bottom[x], y, height); };
            row[x] = along == TAlong::Both   ? std::midpoint(alongX(), alongY())
                     : along == TAlong::Rows ? alongX()
                                             : alongY();
        }
        matrix.WriteRawRow(rect.Top + y, row, rect.Left);
    }
}

} // namespace

bool FlattenLine(TPMatrixDataBase& matrix, bool horizontal, int pos)
{
    const int lines = horizontal ? matrix.GetNy() : matrix.GetNx();
    if (pos < 0 || pos >= lines)
        return false;
    if (lines == 1)
        return true;

    const auto read = [&](int line) {
        std::vector<double> samples(horizontal ? matrix.GetNx() : matrix.GetNy());
        horizontal ? matrix.ReadRawRow(line, samples) : matrix.ReadRawColumn(line, samples);
        return samples;
    };
    std::vector<double> repaired = read(pos > 0 ? pos - 1 : pos + 1);
    std::ranges::transform(repaired, read(pos < lines - 1 ? pos + 1 : pos - 1), repaired.begin(),
                           [](double before, double after) { return std::midpoint(before, after); });
    horizontal ? matrix.WriteRawRow(pos, repaired) : matrix.WriteRawColumn(pos, repaired);
    return true;
}

void FlattenRect(TPMatrixDataBase& matrix, TRect rect)
{
    Interpolate(matrix, rect, TAlong::Both);
}

void FlattenRectX(TPMatrixDataBase& matrix, TRect rect)
{
    Interpolate(matrix, rect, TAlong::Rows);
}

void FlattenRectY(TPMatrixDataBase& matrix, TRect rect)
{
    Interpolate(matrix, rect, TAlong::Columns);
}

} // namespace zr::flatten
