/*
 * Keeps one change handler and a list of paint handlers for each selection kind, and calls them on
 * a change, a repaint or the end of the view. The kind is the index into both arrays. Handlers are
 * called from copies, because they may alter the stored ones while they run.
 */
#include "view2d/core/selection_listeners.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace zr::view2d {

TSelChangeEvent TSelectionListeners::GetChangeHandler(TSelectionType kind) const
{
    return FChangeHandlers.at(qToUnderlying(kind));
}

void TSelectionListeners::SetChangeHandler(TSelectionType kind, TSelChangeEvent handler)
{
    FChangeHandlers.at(qToUnderlying(kind)) = handler;
}

bool TSelectionListeners::PaintHandler(TSelectionType kind, bool add, TSelPaintEvent handler)
{
    std::vector<TSelPaintEvent>& handlers = FPaintHandlers.at(qToUnderlying(kind));
    if (!add)
        return std::erase(handlers, handler) > 0;
    // An empty handler is answered as absent but not stored.
    const bool absent = std::ranges::count(handlers, handler) == 0;
    if (absent && handler)
        handlers.push_back(handler);
    return absent;
}

void TSelectionListeners::Notify(TSelectionType kind, const TSelPoints& nodes, TSelChangeState state) const
{
    if (const TSelChangeEvent handler = GetChangeHandler(kind))
        handler(kind, &nodes, state);
}

void TSelectionListeners::Paint(TSelectionType kind, QPainter& painter, const QRect& dataRect) const
{
    const std::vector<TSelPaintEvent>& handlers = FPaintHandlers.at(qToUnderlying(kind));
    // The loop runs over a copy, so a handler added meanwhile waits for the next paint. One
    // removed by an earlier handler is skipped by the look into the live list.
    for (const TSelPaintEvent& handler : std::vector(handlers)) {
        if (std::ranges::count(handlers, handler) == 0)
            continue;
        painter.save();
        handler(painter, dataRect);
        painter.restore();
    }
}

void TSelectionListeners::Dismiss()
{
    for (int kind = 0; kind < SelectionTypeCount; ++kind) {
        // The slot is emptied before the call, so the handler cannot be told twice. It gets null
        // instead of nodes.
        if (const TSelChangeEvent handler = std::exchange(FChangeHandlers[kind], {}))
            handler(static_cast<TSelectionType>(kind), nullptr, TSelChangeState::ViewDestroyed);
    }
    FPaintHandlers = {};
}

} // namespace zr::view2d
