#pragma once

#include "api/matrix_info.h"
#include "api/types.h"

#include <QTableWidget>

namespace zr {

/// How the nodes of a selection are shown.
struct TNodeAxes {
    TSPMMatrixMinInfo Info;
    double FactorX = 1; ///< from the unit of `Info.X` to `UnitX`
    double FactorY = 1;
    QString UnitX;
    QString UnitY;
    /// Rows are shown, and typed, as the view's Y axis numbers them: from the top, or else upward from the last.
    bool RowsFromTop = false;
};

/// The nodes of a selection, one a row: number, column, row, and the position along X and Y. A node reads as the
/// sample that it lies on (`ReadNode`).
///
/// The user may type an index or a position; a position goes to the sample at or below it, within the matrix.
/// The node then moves along that axis alone, to the centre of that sample. An entry that is no number, or an index
/// outside the matrix, is undone.
class TNodesGrid : public QTableWidget {
    Q_OBJECT

public:
    enum TColumn { Number, IndexX, IndexY, PositionX, PositionY, ColumnCount };

    explicit TNodesGrid(QWidget* parent = nullptr);

    /// Raises nothing, and may be called from `NodesEdited`. Without nodes the grid shows one empty row.
    void ShowNodes(TSelPoints nodes, const TNodeAxes& axes);
    const TSelPoints& Nodes() const { return FNodes; }

    QSize sizeHint() const override;

signals:
    /// The user changed a node; `Nodes` holds the whole list.
    void NodesEdited();

private:
    class TCellEditor;

    void ApplyNodeCell(int row, int column, const QString& text);
    void ShowRow(int row);

    TSelPoints FNodes;
    TNodeAxes FAxes;
};

} // namespace zr
