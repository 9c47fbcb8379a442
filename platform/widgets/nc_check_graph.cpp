/*
 * Shows two polynomial curves, forward and backward, against a grey straight line, with an edit
 * for each coefficient. The constructor makes the chart with its series first, then the edits and
 * buttons, and only then sets the mode, which draws the curves for the first time. From then on a
 * value entered, a coefficient set from code or a change of mode leads to `Redraw`, which reads
 * the edits and replaces the points of both curves.
 */
#include "platform/widgets/nc_check_graph.h"

#include "platform/widgets/chart.h"
#include "platform/widgets/edit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zr {
namespace {

constexpr int ScannerRange = 65535;
constexpr int CurveStep = 100;

// Indexes into the chart's series, so the order must be that of the `AddSeries` calls in
// `SetUpChart`.
enum TCurve { Zero, Forward, Backward };

// Entry i names the controls at index i of `FLabels` and `FEdits`, which `TCoefficient` also
// indexes: keep the orders the same.
constexpr struct {
    const char* Name;
    const char* Caption;
} Edits[] = {{"EDA01", "a01 ="}, {"EDB01", "b01 ="}, {"EDC01", "c01 ="},
             {"EDA10", "a10 ="}, {"EDB10", "b10 ="}, {"EDC10", "c10 ="}};

/// The points of a x^3 + b x^2 + c x over the scanner's range.
std::vector<TDPoint> CubicCurve(double a, double b, double c)
{
    std::vector<TDPoint> points;
    // Positions run 0, 100, ... 65500, which makes 656 points; the end of the range itself gets
    // none.
    for (int position = 0; position < ScannerRange; position += CurveStep) {
        // As a double, because the cube of 65500, about 2.8e14, would overflow an int.
        const double x = position;
        points.push_back({x, ((a * x + b) * x + c) * x});
    }
    return points;
}

} // namespace

TfrmNcCheckGraph::TfrmNcCheckGraph(QWidget* parent) : QDialog(parent), GQChart(new TGQChart(this))
{
    setObjectName("frmNcCheckGraph");
    setWindowTitle("Curve");
    SetUpChart();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GQChart, 1);
    layout->addLayout(MakeEdits());
    layout->addLayout(MakeButtons());
    // Needs the edits and the series to exist already, as it shows or hides the former and fills
    // the latter.
    SetMode(FMode);
    resize(QSize(484, 400).expandedTo(minimumSizeHint()));
}

void TfrmNcCheckGraph::SetMode(TMode mode)
{
    FMode = mode;
    for (const TCoefficient which : {C01, C10}) {
        FLabels[which]->setVisible(mode == TMode::Cubic);
        FEdits[which]->setVisible(mode == TMode::Cubic);
    }
    Redraw();
}

void TfrmNcCheckGraph::SetUpChart()
{
    GQChart->setObjectName("GQChart");
    GQChart->SetLegendVisible(true);
    for (TGQChartAxis* axis : {&GQChart->LeftAxis(), &GQChart->BottomAxis()}) {
        axis->SetRange(0, ScannerRange);
        axis->SetGridVisible(true);
    }
    // With c = 1 alone the cubic is y = x, the diagonal of the chart.
    GQChart->AddSeries("Zero", clGray).SetPoints(CubicCurve(0, 0, 1));
    GQChart->AddSeries("Forward", clRed);
    GQChart->AddSeries("Backward", clBlue);
}

QLayout* TfrmNcCheckGraph::MakeEdits()
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < CoefficientCount; ++i) {
        FLabels[i] = new QLabel(Edits[i].Caption, this);
        FEdits[i] = new TGQEdit(TGQEdit::TKind::Float, this);
        FEdits[i]->setObjectName(Edits[i].Name);
        FEdits[i]->SetWidthInDigits(13);
        connect(FEdits[i], &TGQEdit::EnterValue, this, &TfrmNcCheckGraph::Redraw);
        // Three pairs to a row: i = 4 puts its label in row 1, column 2, and its edit in column 3.
        grid->addWidget(FLabels[i], i / 3, i % 3 * 2);
        grid->addWidget(FEdits[i], i / 3, i % 3 * 2 + 1);
    }
    return grid;
}

QLayout* TfrmNcCheckGraph::MakeButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    const auto add = [&](const char* name, const char* caption, void (QDialog::*finish)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // Return in an edit shows the new curve and must not end the dialog.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, finish);
        row->addWidget(button);
    };
    add("btnOK", "OK", &QDialog::accept);
    add("btnCancel", "Cancel", &QDialog::reject);
    return row;
}

double TfrmNcCheckGraph::Coefficient(TCoefficient which) const
{
    return FEdits[which]->GetValue();
}

void TfrmNcCheckGraph::SetCoefficient(TCoefficient which, double value)
{
    FEdits[which]->Init(value);
    Redraw();
}

void TfrmNcCheckGraph::Redraw()
{
    const auto curve = [this](double a, double b, double c) {
        // Outside cubic mode the first two edits move down a power, to a x^2 + b x, and the hidden
        // third is ignored but keeps its value.
        return FMode == TMode::Cubic ? CubicCurve(a, b, c) : CubicCurve(0, a, b);
    };
    GQChart->Series(Forward).SetPoints(curve(GetA01(), GetB01(), GetC01()));
    GQChart->Series(Backward).SetPoints(curve(GetA10(), GetB10(), GetC10()));
}

} // namespace zr
