/*
 * Keeps the generator's frequency and the two sweep ends equal in their edits, slider items and
 * chart selectors. One mark indexes all three and `MarkParameters`. A movement goes through
 * `Drag`, which corrects and shows the value; a finished entry goes through `Enter`, which also
 * sends it. Values that the instrument reports come back through the document's observers and are
 * shown without being sent again.
 */
#include "afmclient/dynamic/sweep_range.h"

#include "afmclient/panel/bindings.h"

#include <cmath>

namespace zr::afmclient {

namespace {

/// Until the instrument announces its own.
constexpr TRange Frequencies{0, 1000000};

/// By `TSweepChart::TMark`.
constexpr std::array MarkParameters{TDocGenerator::Frequency, TDocGenerator::SweepStart, TDocGenerator::SweepStop};

} // namespace

// The slider's items and `FEdits` are listed in the order of `TMark`; another order would send a
// value to the wrong parameter.
TSweepRange::TSweepRange(TAfmClient& client, TSweepChart& chart)
    : FClient(client), FChart(chart),
      sldGnFrequency(new TGQMultiSlider(Qt::Horizontal, {{clBlue, 100000}, {clYellow, 1000}, {clOlive, 200000}})),
      FEdits{NewEdit("edGnFrequency", Frequencies, 104500), NewEdit("edFreqSweepStart", Frequencies, 1000),
             NewEdit("edFreqSweepStop", Frequencies, 200000)}
{
    sldGnFrequency->setObjectName("sldGnFrequency");
    LayOut();

    const TGQGraphSelectors* selectors = &chart.Selectors();
    // The "changing" signals of slider and selectors lead to `Drag`, which sends nothing. The
    // "changed" signals lead to `Enter`, which sends the value to the instrument.
    connect(sldGnFrequency, &TGQMultiSlider::SliderChanging, this,
            [this](int mark) { Drag(mark, sldGnFrequency->ItemPosition(mark)); });
    connect(sldGnFrequency, &TGQMultiSlider::SliderChanged, this,
            [this](int mark) { Enter(mark, sldGnFrequency->ItemPosition(mark)); });
    connect(selectors, &TGQGraphSelectors::SelectorChanging, this,
            [this, selectors](int mark) { Drag(mark, (*selectors)[mark].Pos()); });
    connect(selectors, &TGQGraphSelectors::SelectorChanged, this,
            [this, selectors](int mark) { Enter(mark, (*selectors)[mark].Pos()); });
    for (int mark = 0; mark < std::ssize(FEdits); ++mark)
        connect(FEdits[mark], &TGQEdit::EnterValue, this, [this, mark] { Enter(mark, FEdits[mark]->GetValue()); });

    const TAfmDoc& doc = client.Doc;
    doc.ObserveLimits(this, [this] { OnLimits(); });
    // The Q factor depends on the reported frequency, so it is renewed with each report and not
    // while the user drags.
    doc.Observe(TDocGenerator::Frequency, this, [this](double frequency) {
        ShowFrequency(frequency);
        FChart.ComputeQFactor();
    });
    for (const int end : {TSweepChart::Start, TSweepChart::Stop})
        doc.Observe(MarkParameters[end], this, [this, end](double) { OnReportedEnd(end); });
}

void TSweepRange::LayOut()
{
    TAfmDoc& doc = FClient.Doc;
    for (TGQEdit* edit : FEdits)
        edit->SetWidthInDigits(7);
    QGridLayout* grid = NewFieldGrid();
    AddField(*grid, 0, 0, "Start, Hz", FEdits[TSweepChart::Start]);
    AddField(*grid, 0, 1, "Stop, Hz", FEdits[TSweepChart::Stop]);
    AddField(*grid, 1, 0, "# points", Bind(doc, TDocGenerator::SweepPoints, edFreqSweepNumPoints));
    AddField(*grid, 1, 1, "Delay, ms",
             Bind(doc, TDocGenerator::SweepDelay, NewEdit("edFreqSweepDelay", {0, 60000}, 1)));

    auto* pnlGnFrequency = Named<QWidget>("pnlGnFrequency");
    QGridLayout* frequency = NewFieldGrid();
    AddField(*frequency, 0, 0, "Frequency, Hz", FEdits[TSweepChart::Frequency]->WithSpinButton("btnGnFrequency"));
    frequency->addWidget(sldGnFrequency, 1, 0, 1, 4);
    pnlGnFrequency->setLayout(frequency);
    grid->addWidget(pnlGnFrequency, 2, 0, 1, 4);
    setLayout(grid);
}

void TSweepRange::OnLimits()
{
    const TRange announced = FClient.Doc.Limits(TDocGenerator::Frequency);
    // A span of zero or less counts as not announced. Limits of 0 to 0 thus give 0 to 1000000,
    // with a slider tick every 100000.
    const TRange range = announced.Span() > 0 ? announced : Frequencies;
    sldGnFrequency->SetRange(range.Min, range.Max);
    sldGnFrequency->SetTickFrequency(range.Span() / 10);
    for (TGQEdit* edit : FEdits)
        edit->SetLimits(range.Min, range.Max);
}

/// The ends arrive one by one, so the other end may still show a correction that this one makes needless.
void TSweepRange::OnReportedEnd(int end)
{
    // Takes both ends afresh from the document. With 1000 points and a sweep of 1000 to 200000, a
    // new start of 300000 is first shown as 199000. When the stop of 400000 arrives, this loop
    // brings the start back to 300000.
    for (const int each : {TSweepChart::Start, TSweepChart::Stop})
        Show(each, FClient.Doc.Value(MarkParameters[each]));
    Drag(end, FEdits[end]->GetValue());
    emit EndsChanged();
}

double TSweepRange::EnsureMinSpan(int mark, double value) const
{
    // The frequency has no partner to keep away from. During the first value list the other end
    // and the number of points may still be old, so values pass unchanged.
    if (mark == TSweepChart::Frequency || FClient.Link.InitialLoad())
        return value;
    const double points = edFreqSweepNumPoints->GetValue();
    // With 1000 points and a stop of 200000, a start of 199500 becomes 199000. With a start of
    // 1000, a stop of 1500 becomes 2000.
    return std::trunc(mark == TSweepChart::Start ? std::min(value, Stop() - points)
                                                 : std::max(value, Start() + points));
}

void TSweepRange::Show(int mark, double value)
{
    // Only the edit gets the value with its fraction cut off.
    ShowReported(*FEdits[mark], std::trunc(value));
    sldGnFrequency->SetItemInternalPosition(mark, value);
    FChart.Selectors()[mark].SetPos(value);
}

void TSweepRange::Drag(int mark, double value)
{
    // The clamp comes after the span correction, so the generator's limits have the last word.
    Show(mark, std::clamp(EnsureMinSpan(mark, value), Limits().Min, Limits().Max));
}

void TSweepRange::Enter(int mark, double value)
{
    Drag(mark, value);
    // Sends the slider's position, not `value`, so the instrument gets what `Drag` has corrected.
    // `Drag` must therefore come first.
    FClient.Doc.SendDouble(MarkParameters[mark], sldGnFrequency->ItemPosition(mark));
    if (mark != TSweepChart::Frequency)
        emit EndsChanged();
}

} // namespace zr::afmclient
