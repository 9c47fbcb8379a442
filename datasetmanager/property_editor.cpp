/*
 * Builds a tabbed dialog whose pages depend on what the field and its data set hold, and writes
 * the pages back as the dialog closes. Page pointers stay null where a page does not apply, and
 * the other methods test them before use.
 */
#include "datasetmanager/property_editor.h"

#include "datasetmanager/editor_pages.h"
#include "platform/data/property.h"
#include "platform/widgets/dialog_buttons.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zr::datasetmanager {

TfrmEdit::TfrmEdit(IZRDataField& field, QWidget* parent) : QDialog(parent), FField(&field), FPages(new QTabWidget)
{
    setWindowTitle("Editing...");
    FPages->addTab(MakeCommonPage(field), "Common");
    if (const TPZRMatrixData matrix(&field); matrix)
        FPages->addTab(tsMatrix = Named<TMatrixPage>("tsMatrix", matrix), "Matrix");
    if (const TPTableData table(&field); table)
        FPages->addTab(tsTable = Named<TTablePage>("tsTable", table), "Table");
    if (IZRDataSet& dataSet = *field.GetDataSet();
        TZRPropertyRef<TVekExperimentInfo>(&dataSet.Properties(), ExperimentInfoProperty).Data())
        FPages->addTab(tsVekExperimentInfo = Named<TExperimentPage>("tsVekExperimentInfo", dataSet),
                       "Vek experiment info");

    auto* column = new QVBoxLayout(this);
    column->addWidget(FPages);
    column->addWidget(MakeDialogButtons(*this, "btnOK"));
    resize(sizeHint());

    auto* expert = Named<QAction>("actExpert", this);
    expert->setCheckable(true);
    expert->setShortcut(QKeySequence("Ctrl+Alt+E"));
    // The shortcut takes effect only once the action belongs to a widget.
    addAction(expert);
    connect(expert, &QAction::toggled, this, &TfrmEdit::actExpertExecute);
    // The action starts unchecked and emits no `toggled` for that, so this direct call hides the
    // expert tabs.
    actExpertExecute(false);
}

// Accepting, rejecting and closing the window all end here, and `result` has no say in what is
// stored. Hidden pages are stored too, so leaving expert mode does not drop their edits.
void TfrmEdit::done(int result)
{
    const TWaitCursor wait;
    if (tsVekExperimentInfo)
        tsVekExperimentInfo->Store();
    if ((tsMatrix && tsMatrix->Store()) || (tsTable && tsTable->Store()))
        FField->DataChanged();
    QDialog::done(result);
}

void TfrmEdit::actExpertExecute(bool expert)
{
    for (QWidget* page : std::initializer_list<QWidget*>{tsMatrix, tsTable}) {
        if (page)
            FPages->setTabVisible(FPages->indexOf(page), expert);
    }
}

} // namespace zr::datasetmanager
