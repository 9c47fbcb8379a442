/*
 * Turns mouse drags over a chart's plot into new ranges for its axes. A press inside the plot
 * picks the gesture and records the button, the plot rectangle and the start point, and the later
 * moves and the release work from that record. A move drag shifts the axes while the pointer
 * travels; a zoom drag leaves them alone until the release, and its frame can be painted
 * meanwhile.
 */
#include "platform/widgets/chart_navigator.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace zr {
namespace {

/// A frame narrower than this is a slip of the hand, and leaves the axis along that side alone.
constexpr int SmallestFrame = 6;

bool Begins(const QMouseEvent& event, const TDragGesture& gesture)
{
    return event.button() == gesture.Button && event.modifiers() == gesture.Modifiers;
}

} // namespace

void TChartNavigator::SetGestures(TDragGesture zoom, TDragGesture move)
{
    FZoomGesture = zoom;
    FMoveGesture = move;
}

bool TChartNavigator::IsZoomed() const
{
    return std::ranges::any_of(FAxes, &TGQChartAxis::IsZoomed);
}

void TChartNavigator::ShowFullRange()
{
    for (TGQChartAxis* axis : FAxes)
        axis->Zoom(std::nullopt);
}

bool TChartNavigator::MousePress(const QMouseEvent& event, const QRect& plot)
{
    // Another button pressed during a drag is swallowed and the drag goes on. If the drag's own
    // button is no longer down, its release was missed, and the press starts afresh.
    if (FState != TState::Idle && event.button() != FButton && event.buttons().testFlag(FButton))
        return true;
    FState = TState::Idle;
    if (!plot.contains(event.pos()))
        return false;

    // Many window managers keep Alt and the left button for themselves, so the middle button always moves.
    if (Begins(event, FZoomGesture))
        FState = TState::Zooming;
    else if (Begins(event, FMoveGesture) || event.button() == Qt::MiddleButton)
        FState = TState::Moving;
    FButton = event.button();
    FPlot = plot;
    FStart = FLatest = event.pos();
    return FState != TState::Idle;
}

bool TChartNavigator::MouseMove(const QMouseEvent& event)
{
    if (FState == TState::Idle)
        return false;

    // The release never comes to a chart that was disabled or hidden during the drag.
    if (!event.buttons().testFlag(FButton))
        FState = TState::Idle;
    // Shifts are taken from the last position, not from the start, because the previous step has
    // already moved the axes.
    if (IsMoving() && event.pos() != FLatest)
        MoveBy(event.pos() - FLatest);
    FLatest = event.pos();
    return true;
}

bool TChartNavigator::MouseRelease(const QMouseEvent& event)
{
    if (FState == TState::Idle)
        return false;
    if (event.button() != FButton)
        return true;
    FLatest = event.pos();
    if (IsZooming())
        ZoomTo(ZoomFrame());
    FState = TState::Idle;
    return true;
}

void TChartNavigator::DrawZoomFrame(QPainter& painter) const
{
    if (!IsZooming())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(clNavy.ToQColor(), 1, Qt::DotLine, Qt::FlatCap));
    painter.setBrush(QColor(0, 0, 0x80, 0x10));
    painter.drawRect(QRectF(ZoomFrame()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

QRect TChartNavigator::ZoomFrame() const
{
    // The frame is the same whichever way the pointer was dragged, and stops at the plot's edge
    // when the pointer leaves it.
    return QRect::span(FStart, FLatest) & FPlot;
}

void TChartNavigator::ZoomTo(const QRect& frame)
{
    for (TGQChartAxis* axis : FAxes) {
        // Pixel rows count downwards, so a vertical axis starts at the bottom of the frame.
        const int from = axis->IsVertical() ? frame.bottom() : frame.left();
        const int to = axis->IsVertical() ? frame.top() : frame.right();
        if (std::abs(to - from) < SmallestFrame)
            continue;
        TGQChartAxis::TRange range{axis->PixelToValue(from, FPlot), axis->PixelToValue(to, FPlot)};
        if (axis->IsReversed())
            std::swap(range.Minimum, range.Maximum);
        axis->Zoom(range);
    }
}

void TChartNavigator::MoveBy(QPoint shift)
{
    for (TGQChartAxis* axis : FAxes) {
        const int pixels = axis->IsVertical() ? shift.y() : shift.x();
        // The range goes against the drag so that the curves follow the pointer. Where a pixel to
        // the right adds 0.5, a drag of 10 pixels right gives a change of -5.
        const double change = axis->PixelToValue(0, FPlot) - axis->PixelToValue(pixels, FPlot);
        axis->Zoom({{axis->Minimum() + change, axis->Maximum() + change}});
    }
}

} // namespace zr
