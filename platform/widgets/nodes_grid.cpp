/*
 * Shows the nodes of a selection as sample numbers and scaled positions, and turns a typed number
 * back into a node at a sample's centre. `FNodes` and `FAxes` hold the state, and the cell texts
 * are derived from them by `ShowRow`. An entry goes from the line edit through `setModelData` to
 * `ApplyNodeCell`, which checks it, moves the node along one axis, rewrites the row and then emits
 * `NodesEdited`.
 */
#include "platform/widgets/nodes_grid.h"

#include "platform/data/row_axis.h"
#include "platform/system/numbers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include <cmath>
#include <optional>

namespace zr {

namespace {

constexpr int Decimals = 3;

// Gives an empty text where the scaled position is infinite or not a number. Position 1.23456 with
// factor 1000 reads "1234.560".
QString PositionText(double position, double factor)
{
    return std::isfinite(position * factor) ? QString::number(position * factor, 'f', Decimals) : QString();
}

QString PositionText(const TSPMAxisInfo& axis, double factor, int index)
{
    return PositionText(AxisIndexToValue(axis, index), factor);
}

std::optional<int> PositionToIndex(const QString& text, const TSPMAxisInfo& axis, double factor, int count)
{
    const auto position = ParseReal(text);
    if (!position)
        return std::nullopt;
    // A sample's position as the grid shows it means that sample, although rounding may put it just below.
    const double index = AxisValueToIndex(axis, *position / factor);
    const int nearest = RoundToIndex(index, 0, count - 1);
    // The comparison is between numbers, not texts, so a typed "0.5" matches a shown "0.500".
    return ParseReal(PositionText(axis, factor, nearest)) == position ? nearest : TruncToIndex(index, 0, count - 1);
}

} // namespace

/// Lets only numbers be typed, and hands an entry to the grid instead of storing it in the cell.
class TNodesGrid::TCellEditor : public QStyledItemDelegate {
public:
    explicit TCellEditor(TNodesGrid& grid) : QStyledItemDelegate(&grid), FGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override
    {
        // The sign is admitted for positions, since an axis may start below zero.
        const QRegularExpression pattern(cell.column() >= PositionX ? "-?[0-9]*[.,]?[0-9]*" : "[0-9]*");
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignRight);
        // The pattern also matches an empty text, a lone sign or a lone point, so `ApplyNodeCell`
        // must still cope with an entry that doesn't parse.
        editor->setValidator(new QRegularExpressionValidator(pattern, editor));
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        // An unchanged text must not be applied: a node at 3.2 would jump to 3.5 merely because
        // its cell was opened and left.
        if (text != cell.data().toString())
            FGrid.ApplyNodeCell(cell.row(), cell.column(), text);
    }

private:
    TNodesGrid& FGrid;
};

TNodesGrid::TNodesGrid(QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
    // A view does not own its delegate; the grid frees this one as its `QObject` parent.
    setItemDelegate(new TCellEditor(*this));
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    // A single click opens the editor. `AllEditTriggers` forces this although clicks are not among
    // the triggers set above, while cells without `ItemIsEditable` still refuse.
    connect(this, &QTableWidget::clicked, this,
            [this](const QModelIndex& cell) { edit(cell, AllEditTriggers, nullptr); });
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance("0000"));
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Creates the empty first row at once, since `sizeHint` measures the height of row 0.
    ShowNodes({}, {});
}

void TNodesGrid::ShowNodes(TSelPoints nodes, const TNodeAxes& axes)
{
    FNodes = std::move(nodes);
    FAxes = axes;
    const auto title = [](const QString& name, const QString& unit) {
        return unit.isEmpty() ? name : name + ", " + unit;
    };
    setHorizontalHeaderLabels({"No.", "X", "Y", title("X", axes.UnitX), title("Y", axes.UnitY)});
    setRowCount(std::max(static_cast<int>(FNodes.size()), 1));
    for (int row = 0; row < rowCount(); ++row)
        ShowRow(row);
}

QSize TNodesGrid::sizeHint() const
{
    constexpr int VisibleRows = 4;
    // The width is that of seven minimum sections: one for each of the five columns and two to
    // spare.
    return {horizontalHeader()->minimumSectionSize() * (ColumnCount + 2),
            horizontalHeader()->sizeHint().height() + VisibleRows * rowHeight(0) + 2 * frameWidth()};
}

void TNodesGrid::ShowRow(int row)
{
    const bool hasNode = row < std::ssize(FNodes);
    QStringList texts(ColumnCount);
    if (hasNode) {
        const TNodeReading reading = ReadNode(FAxes.Info, FAxes.RowsFromTop, FNodes[row]);
        texts = {QString::number(row + 1), QString::number(reading.Column), QString::number(reading.Row),
                 PositionText(reading.X, FAxes.FactorX), PositionText(reading.Y, FAxes.FactorY)};
    }
    for (int column = 0; column < ColumnCount; ++column) {
        // Items are made once for each cell and reused, so showing other nodes changes just their
        // texts and flags.
        if (!item(row, column))
            setItem(row, column, new QTableWidgetItem);
        QTableWidgetItem* cell = item(row, column);
        cell->setText(texts[column]);
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The number column and the blank row stay enabled but can be neither selected nor edited.
        cell->setFlags(hasNode && column != Number ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                                   : Qt::ItemFlags(Qt::ItemIsEnabled));
    }
}

void TNodesGrid::ApplyNodeCell(int row, int column, const QString& text)
{
    const bool alongX = column == IndexX || column == PositionX;
    const int count = alongX ? FAxes.Info.Nx : FAxes.Info.Ny;
    // An index is taken as typed and may lie outside the matrix, which the next test catches. A
    // position is brought into the range by `PositionToIndex`.
    const auto index = column < PositionX ? ParseInt(text)
                       : alongX           ? PositionToIndex(text, FAxes.Info.X, FAxes.FactorX, count)
                                          : PositionToIndex(text, FAxes.Info.Y, FAxes.FactorY, count);
    // Returning here undoes the entry, because the cell's own text was never changed.
    if (row >= std::ssize(FNodes) || !index || *index < 0 || *index >= count)
        return;

    // At the sample's centre, where a click on it would put the node.
    constexpr double Centre = 0.5;
    TDPoint& node = FNodes[row];
    // Sample 7 along X gives x = 7.5, and y keeps its value, even if that is off-centre. A row
    // number first passes through `TRowAxis`, as rows may be numbered from either end.
    if (alongX)
        node.x = *index + Centre;
    else
        node.y = TRowAxis{FAxes.Info.Ny, FAxes.RowsFromTop}.Shown(*index) + Centre;
    ShowRow(row);
    // Comes last because a handler may call `ShowNodes`, which replaces `FNodes` and leaves `node`
    // and `row` out of date.
    emit NodesEdited();
}

} // namespace zr
