/*
 * Runs the frequency sweep from its button, draws the points as they arrive and manages the
 * chart's zoom. Zooming and resetting do not move the axis directly: they send the graph's ends as
 * parameters, and the observers set the axis from those. Before such a change the present state
 * goes into `FZoom`, from which undo and redo take the states for `Restore`. While the sweep runs,
 * `UpdateSweepState` and `UpdateZoomButtons` disable what would disturb it.
 */
#include "afmclient/dynamic/sweep_box.h"

#include "afmclient/dynamic/sweep_export.h"
#include "afmclient/panel/bindings.h"

#include <utility>

namespace zr::afmclient {

// `FRange` is built from the chart, so the chart has to be declared, and thereby made, before it.
TSweepBox::TSweepBox(TAfmClient& client)
    : FDoc(client.Doc), FSweep(client.Processes.FreqSweep), FRange(new TSweepRange(client, *chrtFreqSweep))
{
    LayOut();
    connect(sbtGetFreqSweep, &QPushButton::clicked, this, &TSweepBox::sbtGetFreqSweepClick);
    connect(sbtReset, &QToolButton::clicked, this, &TSweepBox::sbtResetClick);
    connect(sbtZoom, &QToolButton::clicked, this, &TSweepBox::sbtZoomClick);
    // When there is nothing to go back to, the answer is empty and `Restore` leaves all as it is.
    connect(sbtZoomUndo, &QToolButton::clicked, this, [this] { Restore(FZoom.Undo(CurrentState())); });
    connect(sbtZoomRedo, &QToolButton::clicked, this, [this] { Restore(FZoom.Redo(CurrentState())); });
    connect(sbtFs2Object, &QToolButton::clicked, this, [this] { OpenSweep(*chrtFreqSweep); });
    connect(sbtSaveFreqSweep, &QToolButton::clicked, this, [this] { SaveSweep(*chrtFreqSweep); });
    connect(&FSweep, &TProcess::StateChanged, this, &TSweepBox::UpdateSweepState);
    connect(&FSweep, &TProcFreqSweep::PointsReceived, this, &TSweepBox::AddSweepPoints);

    TGQChartAxis* axis = &chrtFreqSweep->BottomAxis();
    // The axis starts with the widest range; the observers below then move each end on its own.
    axis->SetRange(FRange->Limits().Min, FRange->Limits().Max);
    FDoc.Observe(TDocGenerator::GraphStart, this, [axis](double frequency) { axis->SetMinimum(frequency); });
    FDoc.Observe(TDocGenerator::GraphStop, this, [axis](double frequency) { axis->SetMaximum(frequency); });
    // Whether zooming is possible depends on the axis and on the sweep's ends, so a change of
    // either refreshes the buttons.
    connect(axis, &TGQAxis::Changed, this, &TSweepBox::UpdateZoomButtons);
    connect(FRange, &TSweepRange::EndsChanged, this, &TSweepBox::UpdateZoomButtons);
    UpdateSweepState();
}

void TSweepBox::LayOut()
{
    auto* chkFvsdLegend = Named<QCheckBox>("chkFvsdLegend", "Leg.");
    auto* chkFvsdInfo = Named<QCheckBox>("chkFvsdInfo", "Info");
    auto* chkFvsdHW = Bind(FDoc, TDocGenerator::SweepInHardware, Named<QCheckBox>("chkFvsdHW", "HW"));
    chkFvsdLegend->setToolTip("Show the legend");
    chkFvsdInfo->setToolTip("Show the amplitude and the Q factor");
    chkFvsdHW->setToolTip("Let the hardware run the sweep");
    connect(chkFvsdLegend, &QCheckBox::toggled, chrtFreqSweep, &TGQChart::SetLegendVisible);
    connect(chkFvsdInfo, &QCheckBox::toggled, chrtFreqSweep, &TSweepChart::SetInfoVisible);
    // Checked only after connecting, so that the `toggled` signals also switch on the legend and
    // the info in the chart.
    chkFvsdLegend->setChecked(true);
    chkFvsdInfo->setChecked(true);

    QHBoxLayout* tools = Row({sbtReset, sbtZoom, sbtZoomUndo, sbtZoomRedo, sbtFs2Object, sbtSaveFreqSweep});
    tools->setSpacing(2);
    tools->addStretch(1);
    tools->addWidget(chkFvsdLegend);
    tools->addWidget(chkFvsdInfo);
    QHBoxLayout* run = Row({sbtGetFreqSweep, chkFvsdHW});
    run->setStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addWidget(chrtFreqSweep);
    layout->addLayout(tools);
    layout->addLayout(run);
    layout->addWidget(FRange);
}

// The same button starts and stops. Before a start, the chart is zoomed to the sweep's range, so
// that the coming points fall within the view.
void TSweepBox::sbtGetFreqSweepClick()
{
    if (FSweep.IsRunning())
        return FSweep.Stop();
    sbtZoomClick();
    FSweep.Start();
}

/// The chart is emptied here, so that a guest's is too.
void TSweepBox::UpdateSweepState()
{
    const bool running = FSweep.IsRunning();
    // The old state is swapped first on purpose. If `running` were tested first, a stop would skip
    // the exchange, `FWasRunning` would stay true, and the next start would not empty the chart.
    // Further state changes during a run find it true and keep the points.
    if (!std::exchange(FWasRunning, running) && running)
        chrtFreqSweep->ClearSweep();

    ShowRunState(*sbtGetFreqSweep, running, "GET FREQ SWEEP");
    for (QWidget* control : std::initializer_list<QWidget*>{chrtFreqSweep, FRange, sbtReset})
        control->setEnabled(!running);
    // Opening and saving need a finished sweep with at least one point.
    for (QToolButton* button : {sbtFs2Object, sbtSaveFreqSweep})
        button->setEnabled(!running && chrtFreqSweep->Amplitude().Count() > 0);
    UpdateZoomButtons();
}

void TSweepBox::AddSweepPoints(std::span<const TCurvePoint> points)
{
    if (points.empty())
        return;
    chrtFreqSweep->AddSweepPoints(points);
    FRange->ShowFrequency(chrtFreqSweep->Selectors()[TSweepChart::Frequency].Pos());
}

// The axis can stand at fractions, which are dropped here: the state holds whole numbers, as
// `SendInt` needs them when it is restored.
TSweepBox::TFreqSweepDataState TSweepBox::CurrentState() const
{
    const TGQAxis& axis = chrtFreqSweep->BottomAxis();
    return {FRange->Start(), FRange->Stop(), TruncToInt(axis.Minimum()), TruncToInt(axis.Maximum())};
}

// The comparison is exact, so an axis end that is off by a fraction still counts as zoomed
// differently.
bool TSweepBox::ShowsSweepRange() const
{
    const TGQAxis& axis = chrtFreqSweep->BottomAxis();
    return axis.Minimum() == FRange->Start() && axis.Maximum() == FRange->Stop();
}

void TSweepBox::sbtZoomClick()
{
    // Without this test, each click or start on an unchanged view would add an undo step that
    // changes nothing.
    if (ShowsSweepRange())
        return;
    const TFreqSweepDataState state = CurrentState();
    // The state is saved before anything is sent, since the parameters overwrite the axis it was
    // read from.
    FZoom.Push(state);
    FDoc.SendInt(TDocGenerator::GraphStart, state.SweepStart);
    FDoc.SendInt(TDocGenerator::GraphStop, state.SweepStop);
    UpdateZoomButtons();
}

void TSweepBox::sbtResetClick()
{
    const int lowest = TruncToInt(FRange->Limits().Min);
    const int highest = TruncToInt(FRange->Limits().Max);
    if (FRange->Start() == lowest && FRange->Stop() == highest)
        return;
    // One saved state covers the four values sent below, so a single undo brings back both the
    // graph and the sweep range.
    FZoom.Push(CurrentState());
    FDoc.SendInt(TDocGenerator::GraphStart, lowest);
    FDoc.SendInt(TDocGenerator::GraphStop, highest);
    FDoc.SendInt(TDocGenerator::SweepStart, lowest);
    FDoc.SendInt(TDocGenerator::SweepStop, highest);
    UpdateZoomButtons();
}

/// The chart can have been moved below 0 Hz, which the unsigned parameters cannot hold.
void TSweepBox::Restore(const std::optional<TFreqSweepDataState>& state)
{
    if (!state)
        return;
    // A saved view from -50 to 900 therefore returns as 0 to 900. The sweep's ends are sent as
    // they were saved.
    FDoc.SendInt(TDocGenerator::GraphStop, std::max(state->GraphStop, 0));
    FDoc.SendInt(TDocGenerator::GraphStart, std::max(state->GraphStart, 0));
    FDoc.SendInt(TDocGenerator::SweepStop, state->SweepStop);
    FDoc.SendInt(TDocGenerator::SweepStart, state->SweepStart);
    UpdateZoomButtons();
}

// Called directly after each change of the history too, because the axis may not move then and so
// would give no signal.
void TSweepBox::UpdateZoomButtons()
{
    const bool idle = !FSweep.IsRunning();
    sbtZoom->setEnabled(idle && !ShowsSweepRange());
    sbtZoomUndo->setEnabled(idle && FZoom.CanUndo());
    sbtZoomRedo->setEnabled(idle && FZoom.CanRedo());
}

} // namespace zr::afmclient
