/*
 * Lets the user set the feedback parameters with slider columns, and shows the set point as a line
 * on a chart of load. Most columns use the shared `Bind`; the delay has handlers of its own
 * because its slider's positions are not delays. The set point has three views, the slider, its
 * edit and the chart's line, and a dragged line goes through the slider to be sent. New limits
 * reach the gain, the set point and the load axis through `UpdateRanges`.
 */
#include "afmclient/panel/feedback_box.h"

#include "afmclient/panel/bindings.h"
#include "afmclient/panel/curve_chart.h"
#include "afmclient/parameters/scales.h"

#include <cmath>

namespace zr::afmclient {

TSetPointChart::TSetPointChart()
{
    // The order must match `TSelector`, whose values index these lines: the first two start at 20
    // and 80, and the set point at 50 until one is reported.
    Selectors().Add(BottomAxis(), clGray, Qt::DotLine).SetPos(20);
    Selectors().Add(BottomAxis(), clGray, Qt::DotLine).SetPos(80);
    Selectors().Add(BottomAxis(), clBlue).SetPos(50);
    // `AppendCurvePoints` fills the series by index, so `Y1` goes to the first and `Y2` to the
    // second.
    AddSeries("LineSeries1", clRed);
    AddSeries("LineSeries2", clGreen).SetOnRightAxis(true);
    LeftAxis().SetVisible(false);
    BottomAxis().SetTitle("Load");
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void TSetPointChart::AddFvsDPoints(std::span<const TCurvePoint> points)
{
    AppendCurvePoints(*this, points);
}

TFeedbackBox::TFeedbackBox(TAfmClient& client) : FDoc(client.Doc)
{
    const auto slider = [this](TParameterId parameter, const QString& stem, const QString& caption, TRange range) {
        return Bind(FDoc, parameter, TSliderColumn(stem, caption, range)).Column;
    };
    FDoc.ObserveLimits(this, [this] { UpdateRanges(); });
    BindDelay();
    Bind(FDoc, TDocFeedback::ProportionalGain, FGain);
    Bind(FDoc, TDocFeedback::SetPoint, FSetPoint);
    BindSetPointChart();
    connect(&client.Processes.FvsD, &TProcFvsD::PointsReceived, chrtSetPoint, &TSetPointChart::AddFvsDPoints);

    QHBoxLayout* loadRow =
        Row({FSetPoint.Column, slider(TDocCommon::TipVoltage, "FbTipVoltage", "Tip voltage, V", {-100, 100})});
    loadRow->addWidget(chrtSetPoint, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(
        Row({FDelay.Column, FGain.Column, slider(TDocFeedback::P, "FbP", "P", {0, 100}),
             slider(TDocFeedback::I, "FbI", "I", {0, 100}), slider(TDocFeedback::D, "FbD", "D", {0, 100})}));
    layout->addLayout(loadRow);
}

/// The slider is logarithmic and too coarse at its top for whole delays, so an entered delay is sent as it stands.
void TFeedbackBox::BindDelay()
{
    TGQSlider* slider = FDelay.Slider;
    TGQEdit* edit = FDelay.Edit;
    // Only the slider's range is replaced, by positions; the edit keeps the limits 1 to 255 from
    // the column's constructor.
    slider->SetRange(1, DelaySliderMax);
    slider->SetTickFrequency(100);
    edit->Init(1);

    const auto setDelay = [slider, edit](double delay) {
        slider->SetInternalPosition(PositionOfDelay(delay));
        ShowReported(*edit, delay);
    };
    FDoc.Observe(TDocFeedback::Delay, this, setDelay);
    connect(slider, &TGQSlider::Changing, this, [slider, edit] { edit->Init(DelayAtPosition(slider->Position())); });
    connect(slider, &TGQSlider::Changed, this,
            [this, slider] { FDoc.SendDouble(TDocFeedback::Delay, DelayAtPosition(slider->Position())); });
    connect(edit, &TGQEdit::EnterValue, this, [this, edit, setDelay] {
        setDelay(edit->GetValue());
        FDoc.SendDouble(TDocFeedback::Delay, edit->GetValue());
    });
}

void TFeedbackBox::BindSetPointChart()
{
    TGQSlider* slider = FSetPoint.Slider;
    const TGQGraphSelectors& selectors = chrtSetPoint->Selectors();
    TGQGraphSelector* line = &selectors[TSetPointChart::SetPoint];

    FDoc.Observe(TDocFeedback::SetPoint, this, [line](double value) { line->SetPos(value); });
    connect(slider, &TGQSlider::Change, this, [slider, line] { line->SetPos(slider->Position()); });
    // While the line is dragged, the slider only follows. The end of the drag calls `SetPosition`,
    // which leads to the slider's `Changed` and so to the sending in `Bind`; a line left at 47.8
    // puts the slider at 47. The other two lines do not touch the slider.
    connect(&selectors, &TGQGraphSelectors::SelectorChanging, this, [slider, line](int index) {
        if (index == TSetPointChart::SetPoint)
            slider->SetInternalPosition(std::trunc(line->Pos()));
    });
    connect(&selectors, &TGQGraphSelectors::SelectorChanged, this, [slider, line](int index) {
        if (index == TSetPointChart::SetPoint)
            slider->SetPosition(std::trunc(line->Pos()));
    });
}

void TFeedbackBox::UpdateRanges()
{
    // One range serves both the axis and the slider, so that the line and the slider agree on the
    // load they stand for.
    const TRange load = FDoc.ReadingRange(TReading::Load);
    chrtSetPoint->BottomAxis().SetRange(load.Min, load.Max);
    FSetPoint.SetRange(load);
    FGain.SetRange(FDoc.Limits(TDocFeedback::ProportionalGain));
}

} // namespace zr::afmclient
