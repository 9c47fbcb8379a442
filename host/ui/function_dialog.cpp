/*
 * Lets the user pick a registered function, type its parameters and run it on the active field. A
 * list row doubles as the index into the core's function list and as the key of the remembered
 * parameter texts, so the three must keep the same order. Selecting a row loads help and text, a
 * change of the active field updates the label and the Run button, and `Run` reports its status
 * below.
 */
#include "host/ui/function_dialog.h"

#include "host/core/core.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zr::host {

TFunctionDialog::TFunctionDialog(TCore& core, QWidget* parent)
    : QDialog(parent), FCore(core), FList(new QListWidget), FHelp(new QPlainTextEdit), FField(new QLabel),
      FParameters(new QLineEdit), FOutcome(new QLabel), FRunButton(new QPushButton("&Run"))
{
    setObjectName("FunctionDialog");
    setWindowTitle("Run function");
    resize(700, 380);
    FList->setObjectName("FunctionList");
    FHelp->setObjectName("FunctionHelp");
    FField->setObjectName("FunctionField");
    FParameters->setObjectName("FunctionParameters");
    FOutcome->setObjectName("FunctionOutcome");
    FRunButton->setObjectName("RunButton");
    FHelp->setReadOnly(true);
    // Without this, `QLabel` would guess the format, and a field name or message that looks like
    // markup would be rendered as such.
    for (QLabel* label : {FField, FOutcome}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(FRunButton, QDialogButtonBox::ActionRole);
    auto* choice = new QHBoxLayout;
    choice->addWidget(FList, 2);
    choice->addWidget(FHelp, 3);
    auto* arguments = new QFormLayout;
    arguments->addRow("Field:", FField);
    arguments->addRow("&Parameters:", FParameters);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice, 1);
    layout->addLayout(arguments);
    layout->addWidget(FOutcome);
    layout->addWidget(buttons);
    FRunButton->setDefault(true);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FRunButton, &QPushButton::clicked, this, &TFunctionDialog::Run);
    connect(FList, &QListWidget::currentRowChanged, this, &TFunctionDialog::ShowFunction);
    // `textEdited` comes only from the user's typing, so the `setText` in `ShowFunction` does not
    // write back into the map.
    connect(FParameters, &QLineEdit::textEdited, this,
            [this](const QString& text) { FTyped[FList->currentRow()] = text; });
    connect(&core.Active, &TActiveData::Changed, this, &TFunctionDialog::ShowField);

    for (const TFuncInfo& function : core.Functions.Functions())
        new QListWidgetItem(function.Icon, function.Caption.isEmpty() ? function.Name : function.Caption, FList);
    if (FList->count() == 0)
        FHelp->setPlainText("None of the loaded modules offers a function.");
    // Comes after the connections, so that selecting the first row already fills in help and
    // parameters. In an empty list it selects nothing, and the message above stays.
    FList->setCurrentRow(0);
    ShowField();
}

// The row is -1 when nothing is selected. A function without typed text gets a new, empty entry.
// The old outcome is cleared, as it belongs to another function.
void TFunctionDialog::ShowFunction(int row)
{
    if (row < 0)
        return;
    FHelp->setPlainText(FCore.Functions.Functions().at(row).Help);
    FParameters->setText(FTyped[row]);
    FOutcome->clear();
}

// Running needs both a field and a function, so the button is also disabled when the list is
// empty.
void TFunctionDialog::ShowField()
{
    const IZRDataField* field = FCore.Active.Field();
    FField->setText(field ? field->GetDisplayName(TNameScope::Program) : "No field is active.");
    FRunButton->setEnabled(field && FList->count() > 0);
}

// Starts from the dialog's own palette each time, so that a success after a failure is not left in
// red.
void TFunctionDialog::ShowOutcome(const QString& text, bool failed)
{
    QPalette colors = palette();
    if (failed)
        colors.setColor(QPalette::WindowText, QColor(0xB0, 0x2A, 0x20));
    FOutcome->setPalette(colors);
    FOutcome->setText(text);
}

void TFunctionDialog::Run()
{
    if (FList->currentRow() < 0)
        return;
    // The previous outcome goes first, so that it cannot be taken for the result of this run.
    FOutcome->clear();
    const QString name = FCore.Functions.Functions().at(FList->currentRow()).Name;
    const TStatus status = FCore.Functions.Run(name, FParameters->text());
    ShowOutcome(status ? "Done." : status.Error(), !status);
}

} // namespace zr::host
