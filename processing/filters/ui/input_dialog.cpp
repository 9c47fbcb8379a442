/*
 * Builds the form for the window size and, for the pulse filter, the number ns, and turns the
 * entries into parameter items. The kind given to the constructor decides whether the ns edit is
 * enabled, and Parameters later reads that state instead of the kind. The edits start from the
 * defaults of TFilterParameters.
 */
#include "processing/filters/ui/input_dialog.h"

#include "framework/module.h"
#include "platform/widgets/dialog_buttons.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/named.h"

#include <QGridLayout>
#include <QLabel>

namespace zr::filters {

namespace {

TGQEdit* MakeEdit(const QString& name, int value, int maximum)
{
    auto* edit = Named<TGQEdit>(name);
    // The lower limit of 3 holds for ns as well as for the two sizes.
    edit->SetLimits(3, maximum);
    edit->SetWidthInDigits(4);
    edit->Init(value);
    return edit;
}

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* buddy = nullptr)
{
    QLabel* label = PlainLabel(text, name);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TFInputData::TFInputData(TFilterKind kind, QWidget* parent)
    : QDialog(parent), EDX(MakeEdit("EDX", TFilterParameters().Fx, 20)),
      EDY(MakeEdit("EDY", TFilterParameters().Fy, 20)), EDNumSign(MakeEdit("EDNumSign", TFilterParameters().Ns, 1000))
{
    setObjectName("FInputData");
    setWindowTitle(ModuleText(0, "Enter data"));

    QLabel* runLabel = MakeLabel("LBNumSign", {});
    runLabel->setWordWrap(true);
    // The recommendation is worked out for the window as it is typed.
    const auto recommend = [=, this, text = ModuleText(2, "Number significant counting out - (recommended: X*Y - 2)")] {
        const int x = EDX->GetValueInt();
        const int y = EDY->GetValueInt();
        const QString figure = QString("%1*%2 - 2 = %3").arg(x).arg(y).arg(x * y - 2);
        // A text that contains the formula has it replaced, so 3 by 3 reads 3*3 - 2 = 7; a
        // translation without it gets the figure appended. The captured text is copied first, as
        // the next keystroke needs the formula again.
        runLabel->setText(text.contains("X*Y - 2") ? QString(text).replace("X*Y - 2", figure) : text + " " + figure);
    };
    // Fills the label once by hand, before a change of text can do it.
    recommend();
    connect(EDX, &QLineEdit::textChanged, this, recommend);
    connect(EDY, &QLineEdit::textChanged, this, recommend);
    QWidget* runEdit = EDNumSign->WithSpinButton("SPNumSign");
    runLabel->setEnabled(kind == TFilterKind::Pulse);
    runEdit->setEnabled(kind == TFilterKind::Pulse);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(MakeLabel("LBFltMatrixSize", ModuleText(1, "Filter matrix size:")), 0, 0);
    grid->addWidget(MakeLabel("LBX", "&X - ", EDX), 0, 1);
    grid->addWidget(EDX->WithSpinButton("SPX"), 0, 2);
    grid->addWidget(MakeLabel("LBY", "&Y - ", EDY), 0, 3);
    grid->addWidget(EDY->WithSpinButton("SPY"), 0, 4);
    grid->addWidget(runLabel, 1, 0, 1, 4);
    grid->addWidget(runEdit, 1, 4, Qt::AlignVCenter);
    grid->addWidget(MakeDialogButtons(*this, "BBOK", "BBCancel"), 2, 0, 1, 5);
}

TParameterList TFInputData::Parameters() const
{
    TParameterList items;
    items.SetValue(TFilterParameters::FxKey, QString::number(EDX->GetValueInt()));
    items.SetValue(TFilterParameters::FyKey, QString::number(EDY->GetValueInt()));
    // The edit is off for the median, so its items carry no ns.
    if (EDNumSign->isEnabled())
        items.SetValue(TFilterParameters::NsKey, QString::number(EDNumSign->GetValueInt()));
    return items;
}

} // namespace zr::filters
