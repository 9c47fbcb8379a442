#pragma once

#include "api/matrix_info.h"
#include "api/types.h"
#include "platform/system/numbers.h"

namespace zr {

/// How the 2D view's Y axis numbers the rows of a matrix. The picture always shows matrix row 0 at the top; the
/// axis counts upward from the last row, or downward from the first when the view's "Left-top axis" is on. Every
/// row and Y that a user reads goes through this, while stored nodes, records and blocks keep the matrix rows.
struct TRowAxis {
    int Ny = 0;
    bool FromTop = false;

    /// Between a matrix row and the row that the axis shows; each undoes the other.
    constexpr int Shown(int row) const { return FromTop ? row : Ny - 1 - row; }
    /// `Top` and `Bottom` become the shown rows of the upper and of the lower edge.
    constexpr TRect Shown(const TRect& rect) const
    {
        return {rect.Left, Shown(rect.Top), rect.Right, Shown(rect.Bottom)};
    }
};

/// What a user reads of a selection node: the sample that it lies on, moved into the matrix, with its row as the
/// Y axis shows it, and that sample's place on the X and Y axes. So a node reads like the cursor over the same
/// sample, at any zoom.
struct TNodeReading {
    int Column = 0;
    int Row = 0;
    double X = 0;
    double Y = 0;
};

constexpr TNodeReading ReadNode(const TSPMMatrixMinInfo& info, bool rowsFromTop, TDPoint node)
{
    const int column = TruncToIndex(node.x, 0, info.Nx - 1);
    const int row = TRowAxis{info.Ny, rowsFromTop}.Shown(TruncToIndex(node.y, 0, info.Ny - 1));
    return {column, row, AxisIndexToValue(info.X, column), AxisIndexToValue(info.Y, row)};
}

} // namespace zr
