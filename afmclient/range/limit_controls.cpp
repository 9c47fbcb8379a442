/*
 * Handles a pair of curve limits, with the edits as the place where the current values are kept:
 * `Limits` reads them from there. A thumb's position passes through the limit rules and is shown
 * at each step, then sent when the thumb is released. Reported parameters come in through
 * `SetFvsdLimits`. Whatever the source, `Show` updates edits and slider together and emits
 * `LimitsShown` for those who mirror the limits.
 */
#include "afmclient/range/limit_controls.h"

#include "afmclient/panel/bindings.h"

#include <QPainter>

#include <cmath>

namespace zr::afmclient {

namespace {

struct TLimitField {
    const char* Name;
    const char* Caption;
    TParameterId Parameter;
};

/// By `TCurveControl`, then by limit.
constexpr TLimitField LimitFields[2][2] = {
    {{"edFvsdTop", "Top, nm", TDocArea::CurveTop}, {"edFvsdBottom", "Bottom, nm", TDocArea::CurveBottom}},
    {{"edFvsdTopLoad", "Top load, %", TDocArea::TopLoad}, {"edFvsdBottomLoad", "Bottom load, %", TDocArea::BottomLoad}},
};

} // namespace

// The slider is made without a parent, as the caller puts it into a layout, whose widget then owns
// it.
TLimitControls::TLimitControls(TAfmClient& client, TCurveControl control, QGridLayout& grid, QObject* parent)
    : QObject(parent), FClient(client), FControl(control),
      FSlider(new TGQMultiSlider(Qt::Vertical, {{clRed, 80}, {clGreen, 20}}))
{
    FSlider->setObjectName(control == TCurveControl::Load ? "sldFvsdLimitLoad" : "sldFvsdLimit");
    FSlider->OnBeforeDrawSliders = [this](QPainter& painter, const QRect& band) { DrawReading(painter, band); };
    // `DrawReading` paints the present load on the slider, so each new state needs a repaint.
    connect(&client.Doc, &TAfmDoc::StateChanged, FSlider, qOverload<>(&QWidget::update));
    connect(FSlider, &TGQMultiSlider::SliderChanging, this, [this](int index) { Show(Dragged(index)); });
    connect(FSlider, &TGQMultiSlider::SliderChanged, this,
            [this](int index) { Send(Dragged(index), index, FClient.Doc.IsOn(TDocArea::Coupled)); });

    for (const int index : {TopLimit, BottomLimit}) {
        const TLimitField& field = LimitFields[static_cast<int>(control)][index];
        FParameters[index] = field.Parameter;
        FEdits[index] = NewEdit(field.Name, {}, 0);
        FCaptions[index] = AddField(grid, 0, index, field.Caption, FEdits[index]);
        // A typed limit goes out alone, even when the limits are coupled; coupling applies to the
        // slider's thumbs.
        connect(FEdits[index], &TGQEdit::EnterValue, this, [this, index] { Send(Limits(), index, false); });
    }
    // Either parameter makes both limits be read again from the document.
    for (const TParameterId parameter : FParameters)
        client.Doc.Observe(parameter, this, [this](double) { SetFvsdLimits(); });
}

void TLimitControls::SetVisible(bool visible)
{
    FSlider->setVisible(visible);
    for (const int index : {TopLimit, BottomLimit}) {
        FEdits[index]->setVisible(visible);
        FCaptions[index]->setVisible(visible);
    }
}

void TLimitControls::ApplyRanges()
{
    const TCurveLimitRules rules = Rules();
    for (const int index : {TopLimit, BottomLimit})
        FEdits[index]->SetLimits(rules.Allowed(index).Min, rules.Allowed(index).Max);
    const TRange range = rules.SliderRange();
    FSlider->SetRange(range.Min, range.Max);
    // Ten intervals over the range: a span of 5000 has a tick every 500.
    FSlider->SetTickFrequency(range.Span() / 10);
    // Thumb positions depend on the rules, so the unchanged limits have to be placed again under
    // the new ones.
    Show(Limits());
}

/// This answers a reported value with other parameters, so it goes past the document's guard against echoes.
void TLimitControls::Rebase()
{
    const TAfmDoc& doc = FClient.Doc;
    // The pair by load is converted with the set point in percent, the pair by distance with the
    // load reading, each in the unit of its own limits.
    const double reading = FControl == TCurveControl::Load ? FClient.Loads.GetSetPointPercent() : doc.State().Load;
    const TCurveLimits limits = RebaseLimits(Limits(), doc.IsOn(TDocArea::Absolute), reading);
    Show(limits);
    for (const int index : {TopLimit, BottomLimit})
        FClient.Link.SendValue(FParameters[index], limits[index]);
}

// Built afresh for each use, so that a change of "Absolute" or of the extension range counts at
// once.
TCurveLimitRules TLimitControls::Rules() const
{
    const TAfmDoc& doc = FClient.Doc;
    return {FControl, doc.IsOn(TDocArea::Absolute), doc.ReadingRange(TReading::ZExtension, StaticMode)};
}

TCurveLimits TLimitControls::Dragged(int index) const
{
    const TCurveLimitRules rules = Rules();
    // `ToSlider` serves both ways: here it turns a position into a limit, in `Show` a limit into a
    // position. The mapping therefore has to be its own inverse, as mirroring is, which takes 30
    // to 70 and back within 0 to 100.
    return rules.Moved(Limits(), index, rules.ToSlider(FSlider->ItemPosition(index)),
                       FClient.Doc.IsOn(TDocArea::Coupled));
}

void TLimitControls::Show(const TCurveLimits& limits)
{
    for (const int index : {TopLimit, BottomLimit}) {
        // The edit gets the whole number, 149 for 149.8, while the thumb keeps the fraction.
        ShowReported(*FEdits[index], std::trunc(limits[index]));
        FSlider->SetItemInternalPosition(index, Rules().ToSlider(limits[index]));
    }
    emit LimitsShown();
}

void TLimitControls::SetFvsdLimits()
{
    Show({FClient.Doc.Value(FParameters[TopLimit]), FClient.Doc.Value(FParameters[BottomLimit])});
}

/// Limits that lie too close give way to the reported ones.
void TLimitControls::Send(TCurveLimits limits, int index, bool both)
{
    TAfmDoc& doc = FClient.Doc;
    // During the initial load the gap is not checked, and the limits are taken as they come.
    if (FClient.Link.InitialLoad() || Rules().KeepsGap(limits, doc.IntValue(TDocArea::CurvePoints)))
        Show(limits);
    else
        SetFvsdLimits();
    // Read back after showing, so that what is sent is what the edits hold, be it the new limits
    // without their fractions or the reported ones.
    limits = Limits();
    doc.SendDouble(FParameters[index], limits[index]);
    // `1 - index` is the other limit: 0 gives 1, and 1 gives 0.
    if (both)
        doc.SendDouble(FParameters[1 - index], limits[1 - index]);
}

/// The zero of relative limits, and a triangle for the present load.
void TLimitControls::DrawReading(QPainter& painter, const QRect& band) const
{
    const TAfmDoc& doc = FClient.Doc;
    // Relative limits have their zero at half height, on the footing that their range reaches
    // equally far both ways. A slider without a range gets no line.
    if (!doc.IsOn(TDocArea::Absolute) && FSlider->Maximum() != FSlider->Minimum())
        painter.fillRect(band.left(), band.top() + band.height() / 2 - 1, band.width(), 2, Qt::black);

    const double share = FControl == TCurveControl::Load ? FClient.Loads.GetSetPointPercent() / 100
                                                         : ShareOf(doc.State().Load, doc.ReadingRange(TReading::Load));
    // The origin moves to the reading, and the triangle drawn below has its tip there, pointing
    // down. A share of 0.25 in a band 200 pixels high puts the tip 50 pixels below the top.
    painter.translate(band.left() + band.width() / 2,
                      band.top() + TruncToIndex(share * band.height(), 0, band.height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::yellow);
    painter.drawPolygon(QPolygon({{0, 0}, {-7, -7}, {7, -7}}));
}

} // namespace zr::afmclient
