#pragma once

#include "platform/data/matrix_data.h"
#include "platform/data/table_data.h"

#include <span>
#include <vector>

namespace zr::afmclient {

/// Which matrix line a scan line fills, and from which end. Even patterns fill rows, odd ones columns.
/// 0 and 1 start at the top left corner, 2 and 3 at the top right, 4 and 5 at the bottom right, 6 and 7 at the
/// bottom left.
struct ScanPattern {
    static constexpr int Count = 8;

    int Number = 0;

    constexpr bool FillsColumns() const { return Number % 2 == 1; }
    /// Whether the first line is the last row or column.
    constexpr bool StartsAtLastLine() const { return Number >= 3 && Number <= 6; }
    /// Whether a line is measured from its highest index down.
    constexpr bool RunsBackwards() const { return Number == 2 || Number == 4 || Number == 5 || Number == 7; }

    constexpr int LineCount(int nx, int ny) const { return FillsColumns() ? nx : ny; }
    constexpr int LineLength(int nx, int ny) const { return FillsColumns() ? ny : nx; }

    /// The samples of the scan lines `first` to `last`.
    constexpr TRect Cells(int first, int last, int nx, int ny) const
    {
        const int low = StartsAtLastLine() ? LineCount(nx, ny) - 1 - last : first;
        const int high = low + last - first;
        return FillsColumns() ? TRect{low, 0, high, ny - 1} : TRect{0, low, nx - 1, high};
    }
};

enum class TSampleOrder { Index, Scan };

/// Stores a whole line of raw samples, which come in the order of their measuring.
void PutScanLine(TPZRMatrixData& matrix, ScanPattern pattern, int line, std::span<const quint16> samples);

/// A line's values in Z units.
std::vector<double> ReadScanLine(const TPZRMatrixData& matrix, ScanPattern pattern, int line, TSampleOrder order);

/// Keeps only the samples of the scan lines `first` to `last`, which are then lines 0 onwards, and moves the
/// slow axis's start to the lowest row or column kept, so that every sample keeps its place on the axes. False
/// when nothing is kept.
bool KeepScanLines(TPZRMatrixData& matrix, ScanPattern pattern, int first, int last);

/// Subtracts the least-squares line from a scan line's values. An integer matrix is widened to reals first.
void LevelScanLine(TPZRMatrixData& matrix, int line, ScanPattern pattern);

/// Subtracts from column `y` its least-squares line over column `x`.
void LevelTableColumn(TPTableData& table, int x, int y);

/// Gives `target` the size, the names, the default axes and the cells of `source`.
void CopyTableData(TPTableData& target, const TPTableData& source);

} // namespace zr::afmclient
