/*
 * Edits the names and units of all lines in one grid, with a row for each line and three cells for
 * each of its two columns. The constructor copies the texts out of the lines and keeps no
 * reference to them. A line changes only when the caller hands the lines to `Apply`, which reads
 * the cells back by the same layout.
 */
#include "crosssection/ui/edit_names.h"

#include "framework/module.h"
#include "platform/system/ansi_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zr::crosssection {
namespace {

// The last entry counts the ones before it, so a new kind of cell goes in front of it and needs a
// header for both axes.
enum TCell { Title, ShortName, Unit, CellsPerColumn };

// The value column takes cells 0 to 2 and the distance column cells 3 to 5, so the unit of the
// distance is in cell 3 + 2 = 5.
int FirstCell(TLineColumn column)
{
    return column == ValueColumn ? 0 : CellsPerColumn;
}

} // namespace

TFEditNames::TFEditNames(std::span<const TCSLineData> lines)
    : sgNames(new QTableWidget(static_cast<int>(lines.size()), 2 * CellsPerColumn))
{
    setObjectName("FEditNames");
    setWindowTitle(ModuleText(51, "Edit names"));

    // The order must match `FirstCell` and `TCell`: the three headers of Y, then the three of X.
    QStringList headers;
    for (const char* axis : {" Y", " X"})
        headers << ModuleText(52, "Title") + axis << ModuleText(53, "Short name") + axis
                << ModuleText(54, "Unit") + axis;
    sgNames->setObjectName("sgNames");
    sgNames->setHorizontalHeaderLabels(headers);
    sgNames->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sgNames->setSelectionMode(QAbstractItemView::SingleSelection);
    sgNames->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const TLineColumn column : {ValueColumn, DistanceColumn}) {
        const int first = FirstCell(column);
        sgNames->horizontalHeader()->setSectionResizeMode(first + Title, QHeaderView::Stretch);
        for (int row = 0; row < sgNames->rowCount(); ++row) {
            const TTableColumnInfo& info = *lines[row].Table.GetColumnInfo(column);
            sgNames->setItem(row, first + Title, new QTableWidgetItem(FixedText(info.Name)));
            sgNames->setItem(row, first + ShortName, new QTableWidgetItem(FixedText(info.ShortName)));
            sgNames->setItem(row, first + Unit, new QTableWidgetItem(FixedText(info.Unit)));
        }
    }

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ModuleText(55, "OK"), QDialogButtonBox::AcceptRole)->setObjectName("btnOK");
    buttons->addButton(ModuleText(56, "Cancel"), QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Leaving the cell takes the text that is still being typed.
        sgNames->setCurrentIndex({});
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgNames);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 14);
}

void TFEditNames::Apply(std::span<TCSLineData> lines) const
{
    // Rows and lines are matched by position, and a surplus on either side is left alone. `item`
    // finds an object in each cell because the constructor has filled them all.
    for (int row = 0; row < sgNames->rowCount() && row < std::ssize(lines); ++row) {
        for (const TLineColumn column : {ValueColumn, DistanceColumn}) {
            const auto text = [&](TCell cell) { return sgNames->item(row, FirstCell(column) + cell)->text(); };
            lines[row].Rename(column, text(Title), text(ShortName), text(Unit));
        }
    }
}

} // namespace zr::crosssection
