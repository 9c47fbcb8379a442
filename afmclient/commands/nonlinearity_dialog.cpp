/*
 * Edits the correction coefficients in a table and hands back a checked record. ShowRecord fills
 * the cells, and ReadGrid turns their text into a new record; FRecord takes that over only on OK,
 * once Check has no warnings. Testing lends the six coefficients of one axis to a graph dialog and
 * writes them back if that is accepted. Rows, columns and curve coefficients correspond by
 * position, so their order must stay in step.
 */
#include "afmclient/commands/nonlinearity_dialog.h"

#include "platform/system/numbers.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"
#include "platform/widgets/nc_check_graph.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace zr::afmclient {

namespace {

// A column holds one fast scan direction: its ranges, then the coefficients of X and of Y.
constexpr int FirstCoefficientRow = TNcCubicRecord::RangeCount;
constexpr int RowCount = FirstCoefficientRow + TNcCubicRecord::CoefficientCount;
// Six rows for X, then six for Y; MakeFormulas and btnTestClick both rely on these equal blocks.
constexpr int RowsPerAxis = 6;
constexpr char AnyFile[] = "Any file (*.*)|*.*";

struct TCurveCoefficient {
    void (TfrmNcCheckGraph::*Set)(double);
    double (TfrmNcCheckGraph::*Get)() const;
};

// Entry i belongs to row i of an axis block. Another order would put numbers into the wrong terms
// of the curve.
constexpr TCurveCoefficient CurveCoefficients[RowsPerAxis] = {
    {&TfrmNcCheckGraph::SetA01, &TfrmNcCheckGraph::GetA01}, {&TfrmNcCheckGraph::SetB01, &TfrmNcCheckGraph::GetB01},
    {&TfrmNcCheckGraph::SetC01, &TfrmNcCheckGraph::GetC01}, {&TfrmNcCheckGraph::SetA10, &TfrmNcCheckGraph::GetA10},
    {&TfrmNcCheckGraph::SetB10, &TfrmNcCheckGraph::GetB10}, {&TfrmNcCheckGraph::SetC10, &TfrmNcCheckGraph::GetC10},
};

/// Lets only digits, the minus and a decimal separator be typed. It filters keys, not the text, so that a number
/// that is shown with an exponent stays editable.
class TNumberDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Arrow keys have no text, and Backspace, Enter and Ctrl+V give control characters, so
            // these pass. A typed "e" is printable but not allowed, and is swallowed.
            if (!typed.isEmpty() && typed.front().isPrint() && !FAllowed.contains(typed.front()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

    // The comma is accepted only where the system writes decimals with it; the point is accepted
    // in both cases.
    const QString FAllowed = QLocale::system().decimalPoint() == "," ? "0123456789-.," : "0123456789-.";
};

} // namespace

TfrmNcAdvCubic::TfrmNcAdvCubic(QWidget* parent)
    : QDialog(parent), SGData(Named<QTableWidget>("SGData", RowCount, TNcCubicRecord::DirectionCount)),
      btnTest(NewButton("Test", &TfrmNcAdvCubic::btnTestClick))
{
    setObjectName("frmNcAdvCubic");
    setWindowTitle("Advanced cubic nonlinearity correction");
    SetUpGrid();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnTest);
    buttons->addWidget(NewButton("Reset", &TfrmNcAdvCubic::btnResetClick));
    buttons->addWidget(NewButton("Export", &TfrmNcAdvCubic::Export));
    buttons->addWidget(NewButton("Import", &TfrmNcAdvCubic::Import));
    buttons->addStretch();
    buttons->addWidget(NewButton("OK", &TfrmNcAdvCubic::btnOKClick));
    buttons->addWidget(NewButton("Cancel", &TfrmNcAdvCubic::reject));

    auto* heading = new QLabel("Fast scan direction");
    heading->setAlignment(Qt::AlignCenter);
    // Leaves out the width of the row captions, so that the heading is centred above the two
    // columns.
    heading->setContentsMargins(SGData->verticalHeader()->sizeHint().width(), 0, 0, 0);

    auto* layout = new QGridLayout(this);
    // The dialog keeps to the size that its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(heading, 0, 1);
    layout->addLayout(MakeFormulas(), 1, 0);
    layout->addWidget(SGData, 1, 1);
    layout->addLayout(buttons, 1, 2);
    SGData->setFocus();
}

void TfrmNcAdvCubic::SetUpGrid()
{
    QStringList rowCaptions{"x range", "y range"};
    for (const char* name : TNcCubicRecord::CoefficientNames)
        rowCaptions << name;
    SGData->setVerticalHeaderLabels(rowCaptions);
    SGData->setHorizontalHeaderLabels({"x", "y"});
    // A new table has no items; without these, item() would give null in ShowRecord and
    // ReadNumber.
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < SGData->columnCount(); ++column)
            SGData->setItem(row, column, new QTableWidgetItem);
    }

    // Room for a sign, one digit more than the seven that ShowNumber writes, and an exponent of
    // three digits.
    SGData->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance("-0.0000000e-000"));
    SGData->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    for (QHeaderView* header : {SGData->horizontalHeader(), SGData->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
    }
    SGData->setCornerButtonEnabled(false);
    SGData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGData->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    SGData->setSelectionMode(QAbstractItemView::SingleSelection);
    SGData->setItemDelegate(new TNumberDelegate(SGData));

    // Connected before the first selection, so that choosing cell (0, 0), a range, already
    // disables the Test button.
    connect(SGData, &QTableWidget::currentCellChanged, this, &TfrmNcAdvCubic::SGDataSelectCell);
    SGData->setCurrentCell(0, 0);
    SGData->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

QLayout* TfrmNcAdvCubic::MakeFormulas()
{
    const QHeaderView& rows = *SGData->verticalHeader();
    auto* formulas = new QVBoxLayout;
    formulas->setSpacing(0);
    // Skips the column captions and the range rows, so that the boxes line up with the coefficient
    // rows. The heights come from the grid, so SetUpGrid must have run before.
    formulas->addSpacing(SGData->horizontalHeader()->sizeHint().height() + rows.sectionPosition(FirstCoefficientRow));
    for (const char* formula : {"ax^3+bx^2+cx", "ay^3+by^2+cy"}) {
        auto* label = new QLabel(formula);
        label->setFrameShape(QFrame::StyledPanel);
        label->setMargin(4);
        // With rows of 20 pixels the box is 120 high and spans the six rows of its axis.
        label->setFixedHeight(RowsPerAxis * rows.defaultSectionSize());
        formulas->addWidget(label);
    }
    formulas->addStretch();
    return formulas;
}

QPushButton* TfrmNcAdvCubic::NewButton(const QString& caption, void (TfrmNcAdvCubic::*handler)())
{
    auto* button = Named<QPushButton>("btn" + caption, caption);
    // Enter ends the edit of a cell, and must not also send the record.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void TfrmNcAdvCubic::ShowRecord(const TNcCubicRecord& record)
{
    FRecord = record;
    for (int column = 0; column < SGData->columnCount(); ++column) {
        for (int row = 0; row < FirstCoefficientRow; ++row)
            SGData->item(row, column)->setText(QString::number(record.Ranges[column][row]));
        for (int row = FirstCoefficientRow; row < RowCount; ++row)
            ShowNumber(row, column, record.Coefficients[column][row - FirstCoefficientRow]);
    }
}

void TfrmNcAdvCubic::ShowNumber(int row, int column, double value)
{
    // Seven significant digits: 1.23456789 is shown as 1.234568, and that text is what ReadGrid
    // reads back. A value that is not finite leaves the cell empty.
    SGData->item(row, column)->setText(std::isfinite(value) ? QString::number(value, 'g', 7) : QString());
}

// Ranges end up as qint32, so those beyond 2147483647 in size are refused before ReadGrid casts
// them. After a failure the user has seen a message and the cell in question is the current one.
std::optional<double> TfrmNcAdvCubic::ReadNumber(int row, int column)
{
    const QString text = SGData->item(row, column)->text();
    const std::optional<double> number = ParseReal(text);
    if (number && (row >= FirstCoefficientRow || std::abs(*number) <= std::numeric_limits<qint32>::max()))
        return number;
    ShowError(QString("'%1' is not a valid value of %2 for fast scan direction %3")
                  .arg(text, SGData->verticalHeaderItem(row)->text(), TNcCubicRecord::AxisNames[column]));
    SGData->setFocus();
    SGData->setCurrentCell(row, column);
    return std::nullopt;
}

// Stops at the first unusable cell, so one attempt gives one error message.
std::optional<TNcCubicRecord> TfrmNcAdvCubic::ReadGrid()
{
    TNcCubicRecord record;
    for (int column = 0; column < SGData->columnCount(); ++column) {
        for (int row = 0; row < RowCount; ++row) {
            const std::optional<double> number = ReadNumber(row, column);
            if (!number)
                return std::nullopt;
            // The cast drops fractions: a range of 12.7 becomes 12.
            if (row < FirstCoefficientRow)
                record.Ranges[column][row] = static_cast<qint32>(*number);
            else
                record.Coefficients[column][row - FirstCoefficientRow] = static_cast<float>(*number);
        }
    }
    return record;
}

void TfrmNcAdvCubic::SGDataSelectCell(int row)
{
    btnTest->setEnabled(row >= FirstCoefficientRow);
}

void TfrmNcAdvCubic::btnTestClick()
{
    const int row = SGData->currentRow();
    const int column = SGData->currentColumn();
    // The first row of the axis block. With two range rows, row 10 gives 10 - (10 - 2) % 6 = 8, so
    // the block is rows 8 to 13. The formula does not hold for range rows, for which
    // SGDataSelectCell disables the button.
    const int first = row - (row - FirstCoefficientRow) % RowsPerAxis;

    TfrmNcCheckGraph graph(this);
    graph.SetMode(TfrmNcCheckGraph::TMode::Cubic);
    for (int i = 0; i < RowsPerAxis; ++i) {
        // Takes the text now in the cells, so edits can be tried before OK. An unusable number
        // ends the test before the graph is shown.
        const std::optional<double> number = ReadNumber(first + i, column);
        if (!number)
            return;
        (graph.*CurveCoefficients[i].Set)(*number);
    }

    SGData->setRangeSelected({first, column, first + RowsPerAxis - 1, column}, true);
    // A cancelled graph leaves the cells as they were. An accepted one changes only the cells, and
    // FRecord waits for OK.
    if (ShowModal(graph)) {
        for (int i = 0; i < RowsPerAxis; ++i)
            ShowNumber(first + i, column, (graph.*CurveCoefficients[i].Get)());
    }
    // Clears the marking of the six rows and returns to the cell where the user was.
    SGData->setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

void TfrmNcAdvCubic::btnResetClick()
{
    ShowRecord(TNcCubicRecord::Factory());
}

void TfrmNcAdvCubic::Export()
{
    if (const std::optional<TFileChoice> file = AskSaveFile({.Filter = AnyFile}))
        ReportFailure(FRecord.Export(file->Path));
}

void TfrmNcAdvCubic::Import()
{
    const std::optional<QString> path = AskOpenFile({.Filter = AnyFile});
    // Import fills FRecord itself; the cells are redrawn only after it succeeds.
    if (path && ReportFailure(FRecord.Import(*path)))
        ShowRecord(FRecord);
}

void TfrmNcAdvCubic::btnOKClick()
{
    const std::optional<TNcCubicRecord> record = ReadGrid();
    if (!record)
        return;
    // Any warning keeps the dialog open, with the cells as typed, so that the user can correct
    // them.
    const QStringList warnings = record->Check();
    for (const QString& warning : warnings)
        ShowWarning(warning);
    if (warnings.isEmpty()) {
        // Set before accept, because the caller fetches the record once the dialog has closed.
        FRecord = *record;
        accept();
    }
}

} // namespace zr::afmclient
