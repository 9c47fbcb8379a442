/*
 * Lets the user drag value lines across a plot. A press stores the index of the selector it hits,
 * moves turn the pointer's pixel into an axis value for that selector, and the release drops the
 * index. The index, the grab point and the moved flag link the three handlers, so they must see
 * the events in that order. A selector signals its own changes, and the collection passes them on
 * to whoever repaints.
 */
#include "platform/widgets/graph_selector.h"

#include "platform/widgets/axis.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zr {
namespace {

/// How many pixels beside a selector the pointer still grabs it.
constexpr int GrabDistance = 4;

int Along(const TGQAxis& axis, QPoint point)
{
    return axis.IsVertical() ? point.y() : point.x();
}

} // namespace

TGQGraphSelector::TGQGraphSelector(const TGQAxis& axis, TColor color, Qt::PenStyle style)
    : FAxis(axis), FPen(color.ToQColor(), 1, style)
{}

void TGQGraphSelector::SetPos(double value)
{
    // The finite test comes first: NaN differs even from itself, so once stored it would signal a
    // change at each further call.
    if (std::isfinite(value) && std::exchange(FPos, value) != value)
        emit Changed();
}

void TGQGraphSelector::SetColor(TColor color)
{
    FPen.setColor(color.ToQColor());
    emit Changed();
}

void TGQGraphSelector::SetVisible(bool visible)
{
    if (std::exchange(FVisible, visible) != visible)
        emit Changed();
}

TGQGraphSelector& TGQGraphSelectors::Add(const TGQAxis& axis, TColor color, Qt::PenStyle style)
{
    // Each selector has its own allocation, so the returned reference stays valid when the vector
    // grows.
    TGQGraphSelector& selector = *FItems.emplace_back(std::make_unique<TGQGraphSelector>(axis, color, style));
    connect(&selector, &TGQGraphSelector::Changed, this, &TGQGraphSelectors::Changed);
    emit Changed();
    return selector;
}

void TGQGraphSelectors::Draw(QPainter& painter, const QRect& plot) const
{
    for (const auto& selector : FItems)
        if (selector->IsVisible())
            selector->Axis().DrawLineAt(painter, plot, selector->Pos(), selector->Pen());
}

bool TGQGraphSelectors::MousePress(const QMouseEvent& event, const QRect& plot)
{
    if (event.button() != Qt::LeftButton)
        return false;
    // With a modifier key held, or away from the selectors, the index becomes -1 and the press is
    // left to the caller.
    FDragged = event.modifiers() == Qt::NoModifier ? HitTest(event.pos(), plot) : -1;
    FGrabPoint = event.pos();
    FMoved = false;
    return FDragged >= 0;
}

bool TGQGraphSelectors::MouseMove(const QMouseEvent& event, const QRect& plot)
{
    // The release never comes to a widget that was disabled or hidden during the drag.
    if (!event.buttons().testFlag(Qt::LeftButton))
        FDragged = -1;
    if (FDragged < 0) {
        // With another button held the hit test is skipped, and -1 takes a split cursor away.
        ShowCursorFor(event.buttons() == Qt::NoButton ? HitTest(event.pos(), plot) : -1);
        return false;
    }

    TGQGraphSelector& selector = (*this)[FDragged];
    const TGQAxis& axis = selector.Axis();
    // A mere click must not round the value to a pixel.
    if (!FMoved && Along(axis, event.pos()) == Along(axis, FGrabPoint))
        return true;
    // Past the edge of the plot the selector stays on the edge pixel. Unlike `std::clamp`, this
    // stays defined for an empty plot, whose right edge lies left of its left one.
    const int pixel =
        std::min(std::max(Along(axis, event.pos()), Along(axis, plot.topLeft())), Along(axis, plot.bottomRight()));
    const double before = selector.Pos();
    selector.SetPos(axis.PixelToValue(pixel, plot));
    // `SetPos` may have refused the value, or the pixel may give the same one again; only a real
    // change counts as a move.
    if (selector.Pos() != before) {
        FMoved = true;
        emit SelectorChanging(FDragged);
    }
    return true;
}

bool TGQGraphSelectors::MouseRelease(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || FDragged < 0)
        return false;
    // The drag ends before the signal goes out, so a handler runs with no selector held. A click
    // that moved nothing ends silently.
    const int index = std::exchange(FDragged, -1);
    if (FMoved)
        emit SelectorChanged(index);
    return true;
}

/// The visible selector nearest to `point`, the first of equally near ones; -1 when none is within reach.
int TGQGraphSelectors::HitTest(QPoint point, const QRect& plot) const
{
    // The plot is widened by the grab distance, so a line on its very edge can also be caught from
    // just outside.
    if (!(plot + QMargins(GrabDistance, GrabDistance, GrabDistance, GrabDistance)).contains(point))
        return -1;
    int nearest = -1;
    // Distances are whole pixels, so starting at 5 with a strict comparison accepts 0 to 4: a line
    // at pixel 100 is caught from 96 to 104.
    double reach = GrabDistance + 1;
    for (int i = 0; i < Count(); ++i) {
        const TGQGraphSelector& selector = (*this)[i];
        const TGQAxis& axis = selector.Axis();
        const double pixel = std::round(axis.ValueToPixel(selector.Pos(), plot));
        const bool shown =
            selector.IsVisible() && pixel >= Along(axis, plot.topLeft()) && pixel <= Along(axis, plot.bottomRight());
        const double distance = std::abs(pixel - Along(axis, point));
        if (shown && distance < reach) {
            nearest = i;
            reach = distance;
        }
    }
    return nearest;
}

/// Away from the selectors the cursor is left to the widget's user.
void TGQGraphSelectors::ShowCursorFor(int index)
{
    // The flag records that the split cursor was set here, so it is unset once on leaving, and a
    // cursor that the widget sets afterwards is not wiped at each move.
    if (index >= 0)
        FWidget.setCursor((*this)[index].Axis().IsVertical() ? Qt::SplitVCursor : Qt::SplitHCursor);
    else if (FShowsCursor)
        FWidget.unsetCursor();
    FShowsCursor = index >= 0;
}

} // namespace zr
