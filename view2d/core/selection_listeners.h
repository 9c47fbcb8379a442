#pragma once

#include "api/view2d.h"

#include <array>
#include <vector>

namespace zr::view2d {

/// Whom other modules have told to follow a view's selection, kind by kind. A handler may add and remove
/// handlers while it is called.
class TSelectionListeners {
public:
    TSelChangeEvent GetChangeHandler(TSelectionType kind) const;
    void SetChangeHandler(TSelectionType kind, TSelChangeEvent handler);
    /// Answers whether the handler was absent (`add`) or present before.
    bool PaintHandler(TSelectionType kind, bool add, TSelPaintEvent handler);

    void Notify(TSelectionType kind, const TSelPoints& nodes, TSelChangeState state) const;
    void Paint(TSelectionType kind, QPainter& painter, const QRect& dataRect) const;
    /// Tells each change handler that the view is gone, and forgets all handlers.
    void Dismiss();

private:
    std::array<TSelChangeEvent, SelectionTypeCount> FChangeHandlers;
    std::array<std::vector<TSelPaintEvent>, SelectionTypeCount> FPaintHandlers;
};

} // namespace zr::view2d
