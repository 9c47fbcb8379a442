/*
 * Lets the user tick tables of a data set and choose the X and Y column of each. Row i of the list
 * belongs to FEntries[i], a pairing made once in the constructor on which the other methods rely.
 * Selecting a row fills the two boxes from its entry, a choice in a box goes straight back into
 * the entry, and Entries copies out the ticked ones.
 */
#include "analysis/indentation/ui/select_fields_dialog.h"

#include "framework/module.h"
#include "platform/system/ansi_text.h"
#include "platform/widgets/dialog_buttons.h"
#include "platform/widgets/named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>

namespace zr::indentation {

TFSelFields::TFSelFields(IZRDataSet& dataSet, QWidget* parent)
    : QDialog(parent), clbFields(Named<QListWidget>("clbFields")), cobIdxX(Named<QComboBox>("cobIdxX")),
      cobIdxY(Named<QComboBox>("cobIdxY"))
{
    setWindowTitle(ModuleText(0, "Select fields"));
    auto* detail = Named<QGroupBox>("gbSeriesDetail", ModuleText(1, "Series detail"));
    auto* form = new QFormLayout(detail);
    form->addRow(PlainLabel(ModuleText(2, "X axis"), "lblIdxX"), cobIdxX);
    form->addRow(PlainLabel(ModuleText(3, "Y axis"), "lblIdxY"), cobIdxY);
    QDialogButtonBox* buttons = MakeDialogButtons(*this, "btnOk", "btnCancel");
    buttons->button(QDialogButtonBox::Ok)->setText(ModuleText(4, "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(ModuleText(5, "Cancel"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(clbFields);
    column->addWidget(detail);
    column->addWidget(buttons);

    for (IZRDataField* field : dataSet.ListFields()) {
        // A new entry starts with the columns 0 and 1, so a table needs at least two.
        if (TPTableData(field).GetNumColumns() > 1) {
            FEntries.push_back({field});
            (new QListWidgetItem(field->GetDisplayName(), clbFields))->setCheckState(Qt::Checked);
        }
    }
    // Without entries the current row is -1, for which at() would throw; disabled boxes offer no
    // choice to the user.
    detail->setEnabled(!FEntries.empty());
    connect(clbFields, &QListWidget::currentRowChanged, this, &TFSelFields::clbFieldsClick);
    // `activated` comes only from the user, so refilling the boxes in clbFieldsClick does not
    // write to the entry.
    connect(cobIdxX, &QComboBox::activated, this,
            [this](int index) { FEntries.at(clbFields->currentRow()).XColumn = index; });
    connect(cobIdxY, &QComboBox::activated, this,
            [this](int index) { FEntries.at(clbFields->currentRow()).YColumn = index; });
    // After the connections, so that selecting the first row fills the boxes.
    clbFields->setCurrentRow(0);
}

TSeriesVector TFSelFields::Entries() const
{
    TSeriesVector ticked;
    for (int row = 0; row < clbFields->count(); ++row) {
        if (clbFields->item(row)->checkState() == Qt::Checked)
            ticked.push_back(FEntries[row]);
    }
    return ticked;
}

void TFSelFields::clbFieldsClick(int row)
{
    if (row < 0)
        return;
    const TPTableData table(FEntries[row].Field);
    for (const auto& [box, chosen] :
         {std::pair(cobIdxX, FEntries[row].XColumn), std::pair(cobIdxY, FEntries[row].YColumn)}) {
        box->clear();
        for (int column = 0; column < table.GetNumColumns(); ++column)
            box->addItem(FixedText(table.GetColumnInfo(column)->Name));
        box->setCurrentIndex(chosen);
    }
}

} // namespace zr::indentation
