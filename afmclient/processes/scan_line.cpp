/*
 * Places scan lines in matrices, reads them back, cuts matrices to a range of lines, and levels
 * lines and table columns by subtracting a fitted straight line. `ScanPattern` decides whether a
 * line is a row or a column, which one, and from which end it runs; the matrix functions take
 * their cells from it, so that writing, levelling and cutting agree.
 */
#include "afmclient/processes/scan_line.h"

#include "framework/core/fits.h"
#include "platform/data/sample_block.h"
#include "platform/data/sample_type.h"

#include <algorithm>

namespace zr::afmclient {

namespace {

TRect CellsOfLine(const TPZRMatrixData& matrix, ScanPattern pattern, int line)
{
    return pattern.Cells(line, line, matrix->GetNx(), matrix->GetNy());
}

} // namespace

void PutScanLine(TPZRMatrixData& matrix, ScanPattern pattern, int line, std::span<const quint16> samples)
{
    // Samples 7, 8, 9 of a backward pattern are stored as 9, 8, 7, so that the first one measured
    // lands at the highest index. The line must exist and the samples must fill it, which
    // `TRecording::AddLines` checks beforehand.
    std::vector<double> values(samples.begin(), samples.end());
    if (pattern.RunsBackwards())
        std::ranges::reverse(values);
    const TRect cells = CellsOfLine(matrix, pattern, line);
    if (pattern.FillsColumns())
        matrix->WriteRawColumn(cells.Left, values);
    else
        matrix->WriteRawRow(cells.Top, values);
}

std::vector<double> ReadScanLine(const TPZRMatrixData& matrix, ScanPattern pattern, int line, TSampleOrder order)
{
    std::vector<double> values(pattern.LineLength(matrix->GetNx(), matrix->GetNy()));
    const TRect cells = CellsOfLine(matrix, pattern, line);
    if (pattern.FillsColumns())
        matrix->ReadColumn(cells.Left, values);
    else
        matrix->ReadRow(cells.Top, values);
    // `Index` order follows the rows or columns upwards; only `Scan` order restores the sequence
    // of measuring.
    if (order == TSampleOrder::Scan && pattern.RunsBackwards())
        std::ranges::reverse(values);
    return values;
}

bool KeepScanLines(TPZRMatrixData& matrix, ScanPattern pattern, int first, int last)
{
    const int nx = matrix->GetNx();
    const int ny = matrix->GetNy();
    first = std::max(first, 0);
    last = std::min(last, pattern.LineCount(nx, ny) - 1);
    if (!matrix || last < first)
        return false;
    if (first == 0 && last == pattern.LineCount(nx, ny) - 1)
        return true;

    const TRect cells = pattern.Cells(first, last, nx, ny);
    TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
    TSPMAxisInfo& slowAxis = pattern.FillsColumns() ? info.X : info.Y;
    slowAxis.StartPoint += static_cast<float>((pattern.FillsColumns() ? cells.Left : cells.Top) * slowAxis.Scale);
    info.Nx = static_cast<std::uint16_t>(cells.Columns());
    info.Ny = static_cast<std::uint16_t>(cells.Rows());

    const std::size_t sampleSize = SampleSize(info.DataType);
    const std::span<const std::byte> samples = matrix->GetSamples();
    std::vector<std::byte> kept;
    kept.reserve(SampleBlockSize(info));
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
        // The offset needs the old width `nx`, since `info.Nx` is already the reduced one. With 4
        // columns of 2-byte samples and columns 1 to 2 kept, row 1 starts at byte (4 + 1) * 2 = 10
        // and gives 4 bytes.
        const auto rowStart =
            samples.begin() + static_cast<std::ptrdiff_t>((std::size_t(row) * nx + cells.Left) * sampleSize);
        kept.insert(kept.end(), rowStart, rowStart + static_cast<std::ptrdiff_t>(cells.Columns() * sampleSize));
    }
    return matrix->SetSamples(info, std::move(kept));
}

void LevelScanLine(TPZRMatrixData& matrix, int line, ScanPattern pattern)
{
    // The fit runs over the index, so the values are read and written back in index order whatever
    // the scan direction. Values 1, 3, 5 become 0, 0, 0.
    std::vector<double> values = ReadScanLine(matrix, pattern, line, TSampleOrder::Index);
    const TLineFit fit = FitLine(values);
    for (int i = 0; i < std::ssize(values); ++i)
        values[i] -= fit.At(i);

    const TRect cells = CellsOfLine(matrix, pattern, line);
    matrix->SetUpdating(true);
    if (pattern.FillsColumns())
        matrix->WriteColumn(cells.Left, values);
    else
        matrix->WriteRow(cells.Top, values);
    matrix->SetUpdating(false);
}

void LevelTableColumn(TPTableData& table, int x, int y)
{
    const std::vector<double> xs = table.ReadColumn(x);
    std::vector<double> ys = table.ReadColumn(y);
    // Without an X for each Y there is nothing to fit over, and the column stays unchanged.
    if (xs.size() != ys.size())
        return;
    // Fitting over the real X values allows uneven steps: X 0, 1, 3 with Y 2, 4, 8 leaves zeros.
    const TLineFit fit = FitLine(xs, ys);
    for (std::size_t i = 0; i < ys.size(); ++i)
        ys[i] -= fit.At(xs[i]);
    table.WriteColumn(y, ys);
}

void CopyTableData(TPTableData& target, const TPTableData& source)
{
    // The target is sized first, because the cells are copied straight into its columns and need
    // the room there.
    if (!target.SetNumColumns(source.GetNumColumns()) || !target.SetNumRows(source.GetNumRows()))
        return;
    target.SetTableName(source.GetTableName());
    for (const TDefAxis axis : {TDefAxis::Bottom, TDefAxis::Left, TDefAxis::Right})
        target.SetDefAxisIdx(axis, source.GetDefAxisIdx(axis));
    for (int column = 0; column < source.GetNumColumns(); ++column) {
        target.SetColumnInfo(column, *source.GetColumnInfo(column));
        std::ranges::copy(source.GetColumn(column), target.GetColumn(column).begin());
    }
}

} // namespace zr::afmclient
