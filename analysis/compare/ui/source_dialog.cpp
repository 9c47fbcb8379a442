/*
 * Lets the user choose how the first image is read and which matrix is paired with it. Choosing a
 * data set refills the image list, and the list's current row decides whether the dialog can be
 * confirmed. Combo box and list are matched to their handles by position, so each entry must be
 * added together with its handle.
 */
#include "analysis/compare/ui/source_dialog.h"

#include "framework/module.h"
#include "platform/data/matrix_data.h"
#include "platform/widgets/dialog_buttons.h"
#include "platform/widgets/named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

namespace zr::compare {

namespace {

// The box becomes the parent of its content. Radio buttons exclude each other within one parent,
// so the value choice and the direction choice stay independent.
QGroupBox* MakeBox(const QString& name, const QString& title, std::initializer_list<QWidget*> content)
{
    auto* box = Named<QGroupBox>(name, title);
    auto* column = new QVBoxLayout(box);
    for (QWidget* widget : content)
        column->addWidget(widget);
    return box;
}

} // namespace

TFSrcData::TFSrcData(IZRDataField* first, QWidget* parent)
    : QDialog(parent), FFirst(first), RBAbsValues(Named<QRadioButton>("RBAbsValues", ModuleText(5, "Absolute values"))),
      RBDirX(Named<QRadioButton>("RBDirX", "X")), CBDataSet(Named<QComboBox>("CBDataSet")),
      LBxImage(Named<QListWidget>("LBxImage"))
{
    setWindowTitle(ModuleText(3, "Select source data"));
    RBAbsValues->setChecked(true);
    RBDirX->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeBox("GB1stImage", ModuleText(4, "1st image"),
                            {RBAbsValues, Named<QRadioButton>("RBDerivative", ModuleText(6, "1st order derivative"))}),
                    0, 0);
    grid->addWidget(
        MakeBox("GBDirection", ModuleText(7, "Fast scan direction"), {RBDirX, Named<QRadioButton>("RBDirY", "Y")}), 0,
        1);
    grid->addWidget(MakeBox("GB2ndImage", ModuleText(8, "2nd image"),
                            {PlainLabel(ModuleText(9, "Data set"), "LBDataSet"), CBDataSet,
                             PlainLabel(ModuleText(10, "Image"), "LBImage"), LBxImage}),
                    1, 0, 1, 2);
    QDialogButtonBox* buttons = MakeDialogButtons(*this, "BBOk", "BBCancel");
    grid->addWidget(buttons, 2, 0, 1, 2);
    // Without a second image there is nothing to pair, and the diagram would stay empty.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Connected before the list is first filled, so the button follows every change of row,
    // including the change to -1 when the list is emptied.
    connect(LBxImage, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });

    ModuleHost->DataSets()->ForEach([this](IZRDataSet* dataSet) {
        FDataSets.emplace_back(dataSet);
        CBDataSet->addItem(dataSet->GetTitle());
        if (dataSet == FFirst->GetDataSet())
            CBDataSet->setCurrentIndex(CBDataSet->count() - 1);
    });
    // The combo box is filled before this connection, as its first item already changes the
    // current index. The list is then filled once by the direct call, for the data set of the
    // first image if it was found.
    connect(CBDataSet, &QComboBox::currentIndexChanged, this, &TFSrcData::CBDataSetClick);
    CBDataSetClick();
}

bool TFSrcData::IsAbsolute() const
{
    return RBAbsValues->isChecked();
}

bool TFSrcData::IsDirectionX() const
{
    return RBDirX->isChecked();
}

IZRDataField* TFSrcData::SecondField() const
{
    return LBxImage->currentRow() >= 0 ? FFields[LBxImage->currentRow()].Get() : nullptr;
}

void TFSrcData::CBDataSetClick()
{
    LBxImage->clear();
    FFields.clear();
    if (CBDataSet->currentIndex() < 0)
        return;
    // Only a matrix has samples to pair; tables and service layers would give an empty diagram.
    FDataSets[CBDataSet->currentIndex()]->ForEachField([this](IZRDataField* field) {
        // The wrapper is empty for a field that is not a matrix. Skipped fields get neither a
        // handle nor a list item, which keeps row numbers and handles in step.
        if (!TPZRMatrixData(field))
            return;
        FFields.emplace_back(field);
        LBxImage->addItem(field->GetName());
        // The first matrix other than the first image is preselected, and later ones leave it
        // alone. With the first image at row 0 and Phase at row 1, row 1 is chosen.
        if (field != FFirst && LBxImage->currentRow() < 0)
            LBxImage->setCurrentRow(LBxImage->count() - 1);
    });
    // The first image is the only one: it can still be compared with itself.
    if (LBxImage->currentRow() < 0 && LBxImage->count() > 0)
        LBxImage->setCurrentRow(0);
}

} // namespace zr::compare
