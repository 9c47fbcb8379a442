#pragma once

#include "view2d/core/selection_model.h"

#include <array>
#include <functional>
#include <optional>

namespace zr::view2d {

/// The mouse over the samples.
struct TPointer {
    QPoint Pixel;
    /// The same place in matrix index coordinates.
    TDPoint Point;
    bool Shift = false;
};

enum class TEditCursor { Default, Cross, Hand, Delete, SplitRows, SplitColumns };

/// Draws and edits a selection with the mouse. It reads the nodes anew at each step, so that others may replace
/// them at any time.
class TSelectionEditor {
public:
    TSelectionEditor(TSelectionModel& model, std::function<QPoint(TDPoint)> dataToPixel);

    void EditMouseDown(const TPointer& pointer);
    /// Answers whether a node moved.
    bool EditMouseMove(const TPointer& pointer);
    /// Answers whether a press came before.
    bool EndDrag();

    /// What a press at `pointer` would do.
    TEditCursor CursorAt(const TPointer& pointer) const;

private:
    bool IsHit(TDPoint node, const TPointer& pointer) const;
    /// The first one under the pointer.
    std::optional<std::size_t> HitNode(std::span<const TDPoint> nodes, const TPointer& pointer) const;
    /// These answer the node that the drag will move.
    std::optional<std::size_t> PressOnPoints(TSelPoints& nodes, const TPointer& pointer) const;
    std::size_t PressOnLine(TSelPoints& nodes, const TPointer& pointer) const;
    std::size_t PressOnRect(TSelPoints& nodes, const TPointer& pointer) const;
    void PressOnRegions(const TPointer& pointer);

    TSelectionModel& FModel;
    std::function<QPoint(TDPoint)> FDataToPixel;
    bool FDragging = false;
    std::optional<std::size_t> FDraggedNode;
};

/// Round the rectangle, from its first node.
std::array<TDPoint, 4> RectCorners(TDPoint first, TDPoint second);

} // namespace zr::view2d
