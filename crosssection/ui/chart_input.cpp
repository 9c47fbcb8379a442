/*
 * Translates mouse, tooltip and arrow-key events on the chart into changes of the profile and
 * calls on the window. A left press runs a hit test and keeps the result in FHeld; moves then drag
 * the held midline, marker or label, and the release finishes the action and clears the hold.
 * Presses that hit nothing go to the drawn buttons when they fall outside the plot, and a timer
 * repeats the marker step buttons while the mouse is down. Marker changes end in the window's
 * RefreshReadouts, which brings statistics and drawing up to date.
 */
#include "crosssection/ui/chart_input.h"

#include "crosssection/ui/cross_section.h"
#include "framework/module.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <chrono>
#include <utility>

namespace zr::crosssection {
namespace {

using namespace std::chrono_literals;

constexpr auto RepeatDelay = 700ms;
constexpr auto RepeatInterval = 50ms;

// How many pixels beside it the pointer still takes hold of each.
constexpr int MarkerReach = 1;
constexpr int MidlineReach = 2;
constexpr int CurveReach = 3;

bool HasShift(const QMouseEvent& event)
{
    return event.modifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

// The profile and the chart are taken from the window as references here, so the window must have
// both ready before it constructs this object.
TChartInput::TChartInput(TFCrossSection& window, const TButtonBar& buttons)
    : FWindow(window), FProfile(window.Profile()), FChart(window.Chart()), FButtons(buttons),
      FDeleteCursor(ModuleCursor("RC_DELETE", {3, 2}))
{
    connect(&FChart, &TGQImage::MouseDown, this, &TChartInput::IMCrossSectionMouseDown);
    connect(&FChart, &TGQImage::MouseMove, this, &TChartInput::IMCrossSectionMouseMove);
    connect(&FChart, &TGQImage::MouseUp, this, &TChartInput::IMCrossSectionMouseUp);
    connect(&Timer, &QTimer::timeout, this, &TChartInput::TimerTimer);
    FChart.installEventFilter(this);
}

bool TChartInput::eventFilter(QObject*, QEvent* event)
{
    // Answering false leaves an event to the chart's own handling; tooltips answered below return
    // true so that nothing else handles them again.
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto& help = static_cast<const QHelpEvent&>(*event);
    if (const std::optional<TChartButton> button = FButtons.ButtonAt(help.pos())) {
        QToolTip::showText(help.globalPos(), TButtonBar::Hint(*button), &FChart, FButtons.Rect(*button));
        return true;
    }
    // An info line that a narrow window cuts short is read whole here.
    if (const QString line = FWindow.InfoLineAt(help.pos()); !line.isEmpty()) {
        // Names of columns come from files: they are shown as they stand, never as markup.
        QToolTip::showText(help.globalPos(), "<p style='white-space:pre'>" + line.toHtmlEscaped() + "</p>", &FChart);
        return true;
    }
    return false;
}

// The order of the tests is the priority where things overlap: a label box wins over a midline, a
// midline over a marker, and a curve comes last. An empty variant (std::monostate) means that
// nothing was hit.
TChartInput::THit TChartInput::HitTest(QPoint pixel) const
{
    if (const auto label = HitTestLabel(pixel))
        return *label;
    if (const auto midline = HitTestMidline(pixel))
        return *midline;
    if (const auto marker = HitTestMarker(pixel))
        return *marker;
    if (const auto line = HitTestLine(pixel))
        return *line;
    return {};
}

std::optional<TChartInput::TLabelHit> TChartInput::HitTestLabel(QPoint pixel) const
{
    for (int line = FProfile.GetLineCount() - 1; line >= 0; --line) {
        const TCSLabels& labels = FProfile.GetLine(line).Labels;
        for (int label = 0; label < std::ssize(labels); ++label) {
            if (labels[label].Box.contains(pixel))
                return TLabelHit{line, label};
        }
    }
    return std::nullopt;
}

std::optional<TChartInput::TMidlineHit> TChartInput::HitTestMidline(QPoint pixel) const
{
    if (!FChart.GraphRect().contains(pixel))
        return std::nullopt;
    const double x = FChart.DistanceAt(pixel);
    for (int line = 0; line < FProfile.GetLineCount(); ++line) {
        const TCSLineData& data = FProfile.GetLine(line);
        // A midline can be taken hold of only while it is shown and the tilt is not eliminated.
        // Only the vertical distance counts: a midline at row 100 answers to pointer rows 98 to
        // 102.
        if (data.ShowMiddleLine && !data.EliminateTilt
            && std::abs(FChart.PixelOf(line, {x, data.GetMidline().At(x)}).y() - pixel.y()) <= MidlineReach)
            return TMidlineHit{line};
    }
    return std::nullopt;
}

std::optional<TMarker> TChartInput::HitTestMarker(QPoint pixel) const
{
    const QRect plot = FChart.GraphRect();
    // Only the rows are limited to the plot. Marker A is tried first, so it is the one taken where
    // both markers lie within reach.
    if (pixel.y() < plot.top() || pixel.y() > plot.bottom())
        return std::nullopt;
    for (const TMarker marker : {TMarker::A, TMarker::B}) {
        if (std::abs(FChart.ColumnOf(FProfile.Marker(marker)) - pixel.x()) <= MarkerReach)
            return marker;
    }
    return std::nullopt;
}

std::optional<TChartInput::TLineHit> TChartInput::HitTestLine(QPoint pixel) const
{
    if (!FChart.GraphRect().contains(pixel))
        return std::nullopt;
    for (int line = FProfile.GetLineCount() - 1; line >= 0; --line) {
        if (std::abs(FChart.CurvePixel(line, FChart.DistanceAt(pixel)).y() - pixel.y()) <= CurveReach)
            return TLineHit{line};
    }
    return std::nullopt;
}

TCSLabel* TChartInput::FindLabel(TLabelHit hit) const
{
    // A hit is kept as indices from one mouse event to the next, and lines or labels may be
    // removed in between, so both indices are checked against the present counts.
    if (hit.Line >= FProfile.GetLineCount())
        return nullptr;
    TCSLabels& labels = FProfile.GetLine(hit.Line).Labels;
    return hit.Label < std::ssize(labels) ? &labels[hit.Label] : nullptr;
}

void TChartInput::IMCrossSectionMouseDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FProfile.Lines().empty())
        return;
    FDownPosition = FLastPosition = event->pos();
    FWindow.setFocus();

    FHeld = HitTest(FDownPosition);
    // Moving a marker to where it already stands changes no distance, but makes it the active one
    // and refreshes the readouts.
    if (const auto* marker = std::get_if<TMarker>(&FHeld))
        MoveMarker(*marker, FProfile.Marker(*marker));
    if (!std::holds_alternative<std::monostate>(FHeld))
        return;
    // Reached only when nothing was hit. A Shift press within CurveReach of a curve therefore
    // holds that line and adds no label.
    if (!FChart.GraphRect().contains(FDownPosition))
        PressChartButton(FDownPosition);
    else if (HasShift(*event))
        FWindow.AddLabelAt(FChart.DistanceAt(FDownPosition));
}

void TChartInput::IMCrossSectionMouseMove(QMouseEvent* event)
{
    if (FProfile.Lines().empty())
        return;
    const QPoint pixel = event->pos();
    // The shift since the previous event is added to a label's pixel offset: from (100, 50) to
    // (103, 48) gives DX + 3 and DY - 2. FLastPosition is renewed on each move, so no shift counts
    // twice.
    const QPoint shift = pixel - std::exchange(FLastPosition, pixel);
    if (const auto* midline = std::get_if<TMidlineHit>(&FHeld)) {
        DragMidline(midline->Line, pixel);
    } else if (const auto* marker = std::get_if<TMarker>(&FHeld)) {
        // A marker dragged past the edge stops at the end of the visible range.
        const TRange visible = FChart.VisibleDistances();
        MoveMarker(*marker, std::clamp(FChart.DistanceAt(pixel), visible.Min, visible.Max));
    } else if (const auto* hit = std::get_if<TLabelHit>(&FHeld); hit && FindLabel(*hit)) {
        FindLabel(*hit)->DX += shift.x();
        FindLabel(*hit)->DY += shift.y();
        FChart.Redraw();
    } else {
        Hover(*event);
    }
    ShowCursorReadout(pixel);
}

void TChartInput::IMCrossSectionMouseUp(QMouseEvent* event)
{
    Timer.stop();
    // The hold and the frozen axis are released before the test for an empty profile, so neither
    // outlives the button even when the lines went away meanwhile.
    const THit held = std::exchange(FHeld, {});
    if (const std::optional<int> axis = std::exchange(FFrozenAxis, {}))
        FChart.Axis(*axis).SetAutoScale(true);
    if (FProfile.Lines().empty())
        return;

    // The drag moved just the midline; the curve is processed here, once. False for recomputeTilt
    // leaves the tilt that the drag has set, where Mirror passes true.
    if (const auto* midline = std::get_if<TMidlineHit>(&held)) {
        FWindow.ApplyLineProcessing(midline->Line, false);
    } else if (const auto* hit = std::get_if<TLabelHit>(&held); hit && HasShift(*event) && FindLabel(*hit)) {
        TCSLabels& labels = FProfile.GetLine(hit->Line).Labels;
        labels.erase(labels.begin() + hit->Label);
        FWindow.RefreshReadouts();
    } else if (const auto* line = std::get_if<TLineHit>(&held)) {
        FWindow.SetCurrentLine(line->Line);
    }
}

void TChartInput::Hover(const QMouseEvent& event)
{
    const THit hit = HitTest(event.pos());
    if (std::holds_alternative<TLabelHit>(hit)) {
        FChart.setCursor(HasShift(event) ? FDeleteCursor : QCursor(Qt::PointingHandCursor));
    } else if (std::holds_alternative<TMidlineHit>(hit)) {
        FChart.setCursor(Qt::SplitVCursor);
    } else if (const auto* marker = std::get_if<TMarker>(&hit)) {
        FChart.setCursor(Qt::SplitHCursor);
        // Resting on a marker is enough to activate it. Without this test, each small move over
        // the active marker would recompute all the readouts.
        if (*marker != FProfile.ActiveMarker())
            MoveMarker(*marker, FProfile.Marker(*marker));
    } else {
        FChart.unsetCursor();
    }
}

void TChartInput::DragMidline(int line, QPoint pixel)
{
    TCSLineData& data = FProfile.GetLine(line);
    // Runs at the first step of a drag only, since the axis no longer scales itself afterwards. An
    // axis that was fixed beforehand is not recorded in FFrozenAxis, so the release does not
    // switch it to automatic.
    if (TGQChartAxis& axis = FChart.Axis(data.Axis); axis.IsAutoScale()) {
        axis.SetAutoScale(false);
        FFrozenAxis = data.Axis;
    }
    const bool inLeftHalf = pixel.x() < FChart.GraphRect().center().x();
    data.TurnMidline(FChart.PixelToValue(pixel, data.Axis == RightAxisIndex), inLeftHalf);
    FChart.UpdateMiddleLine(line);
}

void TChartInput::ShowCursorReadout(QPoint pixel) const
{
    const bool inPlot = FChart.GraphRect().contains(pixel);
    ModuleHost->ShowStatusText(inPlot ? CursorReadout(FProfile, FChart.DistanceAt(pixel)) : QString());
}

// Left and Right step marker A, Down and Up marker B. With Ctrl, Up and Down change the current
// line, while Left and Right do nothing but still count as handled. Without lines no key is taken.
bool TChartInput::FormKeyDown(const QKeyEvent& event)
{
    const int key = event.key();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool forward = key == Qt::Key_Up || key == Qt::Key_Right;
    if (FProfile.Lines().empty() || (!vertical && key != Qt::Key_Left && key != Qt::Key_Right))
        return false;
    if (!event.modifiers().testFlag(Qt::ControlModifier))
        StepMarker(vertical ? TMarker::B : TMarker::A, forward);
    else if (vertical)
        StepLine(forward);
    return true;
}

void TChartInput::PressChartButton(QPoint pixel)
{
    const std::optional<TChartButton> button = FButtons.ButtonAt(pixel);
    TCSLineData* line = FProfile.GetCurrentLine();
    // The mirror flags and StepMarker below need a current line, so the press is dropped without
    // one. This also covers repeats from the timer.
    if (!button || !line)
        return;

    using enum TChartButton;
    // Relies on the order of TChartButton: the buttons of marker A must stay in front of
    // LineSelector and those of marker B behind it. For the selector and the mirror buttons the
    // value is not used.
    const TMarker marker = *button < LineSelector ? TMarker::A : TMarker::B;
    switch (*button) {
    case MarkerAToStart:
    case MarkerBToEnd:
        if (line->XRange)
            MoveMarker(marker, marker == TMarker::A ? line->XRange->Min : line->XRange->Max);
        break;
    case MarkerALeft:
    case MarkerARight:
    case MarkerBLeft:
    case MarkerBRight:
        StepMarker(marker, *button == MarkerARight || *button == MarkerBRight);
        // Repeats arrive through here with the timer already running, and must not start the long
        // delay again. A button held for one second steps at 0 ms, at 700 ms and then about every
        // 50 ms, some eight times in all.
        if (!Timer.isActive())
            Timer.start(RepeatDelay);
        break;
    case LabelAtA:
    case LabelAtB:
        FProfile.SetActiveMarker(marker);
        FWindow.AddLabel();
        break;
    case LineSelector:
        // The selector is one button with two halves: right of its centre goes to the next line,
        // elsewhere to the previous one.
        StepLine(pixel.x() > FButtons.Rect(LineSelector).center().x());
        break;
    case MirrorX:
        Mirror(line->MirrorX);
        break;
    case MirrorY:
        Mirror(line->MirrorY);
        break;
    }
}

void TChartInput::TimerTimer()
{
    Timer.setInterval(RepeatInterval);
    // The place of the press counts, not the present one, so the steps go on when the pointer
    // slides off the button.
    PressChartButton(FDownPosition);
}

void TChartInput::MoveMarker(TMarker marker, double distance)
{
    FProfile.SetActiveMarker(marker);
    FProfile.SetMarker(marker, distance);
    FWindow.RefreshReadouts();
}

// Dereferences the current line; callers must have ruled out an empty profile. The neighbour comes
// from the current line's curve, and the clamp keeps the marker in view when that point lies
// outside a zoomed range.
void TChartInput::StepMarker(TMarker marker, bool forward)
{
    const TRange visible = FChart.VisibleDistances();
    const double next = NeighbourDistance(FProfile.GetCurrentLine()->Curve, FProfile.Marker(marker), forward);
    MoveMarker(marker, std::clamp(next, visible.Min, visible.Max));
}

void TChartInput::StepLine(bool forward)
{
    const int count = FProfile.GetLineCount();
    // Going back adds count - 1 rather than subtracting 1, because % yields a negative result for
    // a negative operand. With three lines, back from 0 gives (0 + 2) % 3 = 2. The count must not
    // be zero.
    FWindow.SetCurrentLine((FProfile.CurrentIndex() + (forward ? 1 : count - 1)) % count);
}

// `mirrored` refers to a flag of the current line itself, so flipping it changes the line before
// the window processes that same line again.
void TChartInput::Mirror(bool& mirrored)
{
    mirrored = !mirrored;
    FWindow.ApplyLineProcessing(FProfile.CurrentIndex(), true);
}

} // namespace zr::crosssection
