#pragma once

#include "api/view2d.h"
#include "platform/data/row_axis.h"

#include <optional>

namespace zr {

/// The field's 2D view, or null. Of several it is the active one, else the oldest.
IView2D* FindView2D(IZRDataField* field);

/// How the field's 2D view numbers its rows; without a view, as a new view would number them.
TRowAxis RowAxisOf(IZRDataField* field);

/// A copy of what a 2D view has selected.
struct TSelection {
    TSelectionType Type = TSelectionType::None;
    TSelPoints Nodes;

    /// Nothing is selected where there is no view.
    static TSelection Of(IView2D* view);

    /// The sample of a node: its coordinates cut towards zero.
    TPoint SampleAt(std::size_t node) const;
    /// The samples of a rectangle selection's corners, neither ordered nor clamped.
    std::optional<TRect> Rect() const;
};

} // namespace zr
