/*
 * Joins the limits of a force curve, the process that takes it and the two charts that show both.
 * The distance limits live in the edits of `FDistance`; the selectors on the charts mirror them,
 * shifted by the present load when limits are relative. A selector dropped on a chart is entered
 * as if typed, and the answer comes back through `LimitsShown`, which moves the selectors of both
 * charts. Changes of mode, of ranges and of the process's state each lead to one update method
 * that sets the controls anew.
 */
#include "afmclient/range/force_box.h"

#include "afmclient/panel/bindings.h"
#include "afmclient/panel/curve_chart.h"

#include <utility>

namespace zr::afmclient {

namespace {

// The numbers 0 and 1 have to agree with `TCurveControl`, because `IsControlledBy` compares the
// same parameter with the enum's values.
constexpr TChoice CurveControls[] = {{"rbFvsdDistance", "Distance", 0}, {"rbFvsdSetPoint", "Load", 1}};

// One index is used for a limit and for its selector on either chart, so the two numberings must
// match.
static_assert(TSetPointChart::Top == TopLimit && TSetPointChart::Bottom == BottomLimit);

bool IsControlledBy(const TAfmDoc& doc, TCurveControl control)
{
    return doc.IntValue(TDocArea::ControlledParameter) == static_cast<int>(control);
}

} // namespace

// `FCharts` copies the pointer `chrtFvsD`, which must therefore be declared before it.
// `FLastAbsolute` starts with the document's value, so that the first mode update is not taken for
// a switch.
TForceBox::TForceBox(TAfmClient& client, TSetPointChart& setPointChart)
    : FClient(client), FCharts{chrtFvsD, &setPointChart}, FLastAbsolute(client.Doc.IsOn(TDocArea::Absolute))
{
    TAfmDoc& doc = client.Doc;
    QGridLayout* grid = NewFieldGrid();
    FDistance = new TLimitControls(client, TCurveControl::Distance, *grid, this);
    FLoad = new TLimitControls(client, TCurveControl::Load, *grid, this);
    // This adds the limit selectors to `chrtFvsD`, which the slots connected below access by
    // index.
    SetUpCharts();
    LayOut(grid);

    connect(FDistance, &TLimitControls::LimitsShown, this, [this] {
        // Once limits are shown, the drag on the chart is settled. The flag has to be cleared
        // first, or `ShowSelectors` would return without moving anything.
        FDraggingSelector = false;
        ShowSelectors();
    });
    // Relative limits move with the load reading.
    connect(&doc, &TAfmDoc::StateChanged, this, &TForceBox::ShowSelectors);
    connect(sbtGetCurve, &QPushButton::clicked, this, &TForceBox::sbtGetCurveClick);
    connect(&client.Processes.FvsD, &TProcess::StateChanged, this, &TForceBox::UpdateGetCurve);
    connect(&client.Processes.FvsD, &TProcFvsD::PointsReceived, this,
            [this](std::span<const TCurvePoint> points) { AppendCurvePoints(*chrtFvsD, points); });

    for (const TParameterId parameter : {TDocArea::ControlledParameter, TDocArea::Absolute})
        doc.Observe(parameter, this, [this](double) { SetFvsdMode(); });
    doc.ObserveLimits(this, [this] {
        const TRange extension = FClient.Doc.ReadingRange(TReading::ZExtension);
        chrtFvsD->BottomAxis().SetRange(extension.Min, extension.Max);
        // Taking over the present value first keeps `SetFvsdMode` from seeing a switch: new ranges
        // alone must not convert the limits.
        FLastAbsolute = FClient.Doc.IsOn(TDocArea::Absolute);
        SetFvsdMode();
    });
}

void TForceBox::SetUpCharts()
{
    chrtFvsD->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    chrtFvsD->setFixedHeight(170);
    AddCurveSeries(*chrtFvsD, "Deflection, nm", "Phase,°");
    chrtFvsD->SetLegendVisible(true);
    chrtFvsD->BottomAxis().SetTitle("Z, nm");
    // Red becomes the selector of the top limit and green that of the bottom limit, the colours of
    // the slider's thumbs.
    for (const TColor color : {clRed, clGreen})
        chrtFvsD->Selectors().Add(chrtFvsD->BottomAxis(), color, Qt::DotLine);

    for (const TGQChart* chart : FCharts) {
        // Selectors with a higher index are not limits, and dragging them must not hold the limits
        // back.
        connect(&chart->Selectors(), &TGQGraphSelectors::SelectorChanging, this,
                [this](int index) { FDraggingSelector = index <= BottomLimit; });
        connect(&chart->Selectors(), &TGQGraphSelectors::SelectorChanged, this,
                [this, chart](int index) { chrtFvsDSelectorChanged(*chart, index); });
    }
}

void TForceBox::LayOut(QGridLayout* grid)
{
    TAfmDoc& doc = FClient.Doc;
    TGQEdit* ed24 = NewEdit("ed24", {1, 100000}, 100);
    ed24->setToolTip("Not sent to the instrument");
    AddField(*grid, 1, 0, "Points", Bind(doc, TDocArea::CurvePoints, NewEdit("edtFvsdNumPoints", {5, 10000}, 20)));
    AddField(*grid, 1, 1, "Measurements",
             Bind(doc, TDocArea::CurveMeasurement, NewEdit("edtFvsdMeasurement", {1, 100}, 1)));
    AddField(*grid, 2, 0, "Step move", ed24);
    AddField(*grid, 2, 1, "Spring constant",
             Bind(doc, TDocArea::SpringConstant, NewEdit("edSpringConstant", {1, 100000}, 1, TGQEdit::TKind::Float)));

    auto* switches = new QVBoxLayout;
    switches->addWidget(Bind(doc, TDocArea::Absolute, Named<QCheckBox>("chkFvsdAbsolute", "Absolute")));
    switches->addWidget(Bind(doc, TDocArea::Coupled, Named<QCheckBox>("chkFvsdCoupled", "Coupled")));
    QHBoxLayout* options = Row(
        {NewChoiceGroup(doc, TDocArea::ControlledParameter, "Controlled parameter", new QHBoxLayout, CurveControls)});
    options->addLayout(switches);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addLayout(Row({chrtFvsD, FDistance->Slider(), FLoad->Slider()}));
    layout->addWidget(sbtGetCurve);
    layout->addLayout(grid);
    layout->addLayout(options);
}

// Shows the controls of the chosen parameter and hides the others. The selectors on the charts
// stand for distances, so they disappear when the curve is controlled by load.
void TForceBox::SetFvsdMode()
{
    const TAfmDoc& doc = FClient.Doc;
    const bool byDistance = IsControlledBy(doc, TCurveControl::Distance);
    FDistance->SetVisible(byDistance);
    FLoad->SetVisible(IsControlledBy(doc, TCurveControl::Load));
    for (const TGQChart* chart : FCharts) {
        for (const int index : {TopLimit, BottomLimit})
            chart->Selectors()[index].SetVisible(byDistance);
    }

    const bool absolute = doc.IsOn(TDocArea::Absolute);
    // `exchange` stores the new value and returns the old one, so a switch is seen once: from on
    // to off gives true, and the next call false.
    const bool switched = std::exchange(FLastAbsolute, absolute) != absolute;
    for (TLimitControls* limits : {FDistance, FLoad}) {
        // The ranges come first, so that converted limits are shown in edits that already accept
        // the new mode's values. Both pairs are converted, including the hidden one.
        limits->ApplyRanges();
        if (switched && FClient.Link.IsMaster() && !FClient.Link.InitialLoad())
            limits->Rebase();
    }
    UpdateGetCurve();
}

double TForceBox::ChartOrigin() const
{
    // With a load reading of 120, a relative limit of 50 is drawn at 170, and a selector dropped
    // at 170 is entered as 50 again. Absolute limits are drawn where they are.
    return FClient.Doc.IsOn(TDocArea::Absolute) ? 0 : FClient.Doc.State().Load;
}

void TForceBox::ShowSelectors()
{
    // State changes keep arriving during a drag and would pull the selector away from the mouse.
    if (FDraggingSelector)
        return;
    for (const TGQChart* chart : FCharts) {
        for (const int index : {TopLimit, BottomLimit})
            chart->Selectors()[index].SetPos(ChartOrigin() + FDistance->Limits()[index]);
    }
}

void TForceBox::chrtFvsDSelectorChanged(const TGQChart& chart, int index)
{
    if (index == TopLimit || index == BottomLimit)
        FDistance->Enter(index, chart.Selectors()[index].Pos() - ChartOrigin());
}

void TForceBox::sbtGetCurveClick()
{
    TProcFvsD& curve = FClient.Processes.FvsD;
    if (curve.IsRunning())
        curve.Stop();
    else
        curve.StartForCharts();
}

/// The charts are emptied here, so that a guest's are too.
void TForceBox::UpdateGetCurve()
{
    const TProcFvsD& curve = FClient.Processes.FvsD;
    const bool running = curve.IsRunning();
    // The charts are emptied at the moment the process starts, not at later updates during the
    // same run, which would wipe points already drawn. The `exchange` stands first because `&&`
    // would otherwise skip it and leave the old state stored. A run as a task leaves the charts as
    // they are.
    if (!std::exchange(FWasRunning, running) && running && !curve.IsRunningAsTask()) {
        for (TGQChart* chart : FCharts)
            ClearCurvePoints(*chart);
    }
    ShowRunState(*sbtGetCurve, running, "GET CURVE");
    // While a curve runs the button stops it, so it stays enabled even if control has gone over to
    // load.
    sbtGetCurve->setEnabled(running || IsControlledBy(FClient.Doc, TCurveControl::Distance));
    chrtFvsD->setEnabled(!running);
}

} // namespace zr::afmclient
