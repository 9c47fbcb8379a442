/*
 * Turns mouse presses, moves and releases into changes of the model's nodes or regions. A press
 * finds or makes a node and keeps only its index; each move loads the nodes again, changes that
 * one and stores them all, until EndDrag forgets it. Region kinds have nothing to drag, as the
 * press itself selects or clears. Nodes are hit by distance in pixels, lines along X or Y by
 * distance in samples.
 */
#include "view2d/core/selection_editor.h"

#include "platform/system/numbers.h"

#include <cmath>
#include <utility>

namespace zr::view2d {

namespace {

using enum TSelectionType;

// The comparison is strict: 2 pixels off in both directions is a hit, 3 in either is a miss.
constexpr int HitPixels = 3;
/// How near to a line along X or Y, in samples, a press grabs it where it is.
constexpr double GrabSamples = 2;

/// The coordinate that places a line along X or Y.
constexpr double TDPoint::*Across(TSelectionType kind)
{
    // Anything but LineX gets x, so callers check for the two line kinds first.
    return kind == LineX ? &TDPoint::y : &TDPoint::x;
}

double DistanceToLine(TSelectionType kind, TDPoint node, TDPoint point)
{
    return std::abs(point.*Across(kind) - node.*Across(kind));
}

} // namespace

std::array<TDPoint, 4> RectCorners(TDPoint first, TDPoint second)
{
    // Corners two places apart are opposite each other, which PressOnRect relies on.
    return {first, {second.x, first.y}, second, {first.x, second.y}};
}

TSelectionEditor::TSelectionEditor(TSelectionModel& model, std::function<QPoint(TDPoint)> dataToPixel)
    : FModel(model), FDataToPixel(std::move(dataToPixel))
{}

bool TSelectionEditor::IsHit(TDPoint node, const TPointer& pointer) const
{
    const QPoint distance = FDataToPixel(node) - pointer.Pixel;
    return std::abs(distance.x()) < HitPixels && std::abs(distance.y()) < HitPixels;
}

std::optional<std::size_t> TSelectionEditor::HitNode(std::span<const TDPoint> nodes, const TPointer& pointer) const
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (IsHit(nodes[i], pointer))
            return i;
    }
    return std::nullopt;
}

void TSelectionEditor::EditMouseDown(const TPointer& pointer)
{
    // Set for regions as well, so that EndDrag reports their press although no node is dragged.
    FDragging = true;
    FDraggedNode.reset();
    const TSelectionType kind = FModel.Kind();
    if (IsRegion(kind)) {
        PressOnRegions(pointer);
        return;
    }

    TSelPoints nodes = FModel.LoadSelection();
    if (kind == Point || kind == Curve) {
        FDraggedNode = PressOnPoints(nodes, pointer);
    } else if (kind == Line) {
        FDraggedNode = PressOnLine(nodes, pointer);
    } else if (kind == Rect) {
        FDraggedNode = PressOnRect(nodes, pointer);
    } else if (kind == LineX || kind == LineY) {
        FDraggedNode = 0;
        // Near the line the press leaves it in place, and only a move takes it to the pointer.
        // Written as a negation, the test also treats a NaN distance as far away and replaces the
        // coordinate.
        if (!(DistanceToLine(kind, nodes[0], pointer.Point) <= GrabSamples))
            nodes[0].*Across(kind) = pointer.Point.*Across(kind);
    }
    FModel.StoreSelection(std::move(nodes));
}

std::optional<std::size_t> TSelectionEditor::PressOnPoints(TSelPoints& nodes, const TPointer& pointer) const
{
    const std::optional<std::size_t> hit = HitNode(nodes, pointer);
    if (!hit) {
        // A curve starts with two nodes, so that the first drag pulls out a segment.
        nodes.insert(nodes.end(), FModel.Kind() == Curve && nodes.empty() ? 2 : 1, pointer.Point);
        return nodes.size() - 1;
    }
    if (!pointer.Shift)
        return hit;
    // The index is gone with the node, so nothing is left to drag.
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(*hit));
    return std::nullopt;
}

std::size_t TSelectionEditor::PressOnLine(TSelPoints& nodes, const TPointer& pointer) const
{
    // The end is tried before the start. After a click without a move both nodes lie on one spot,
    // and the next press there should pull out the end.
    if (IsHit(nodes[1], pointer))
        return 1;
    if (IsHit(nodes[0], pointer))
        return 0;
    nodes = {pointer.Point, pointer.Point};
    return 1;
}

std::size_t TSelectionEditor::PressOnRect(TSelPoints& nodes, const TPointer& pointer) const
{
    const auto corners = RectCorners(nodes[0], nodes[1]);
    const std::optional<std::size_t> hit = HitNode(corners, pointer);
    // The opposite corner becomes the fixed first node and the pointer the second, so the drag can
    // always move node 1. A hit on corner 1 fixes corner (1 + 2) % 4 = 3; a miss starts an empty
    // rectangle at the pointer.
    nodes = {hit ? corners[(*hit + 2) % corners.size()] : pointer.Point, pointer.Point};
    return 1;
}

void TSelectionEditor::PressOnRegions(const TPointer& pointer)
{
    const TPoint sample{TruncToInt(pointer.Point.x), TruncToInt(pointer.Point.y)};
    // A press inside a selected region takes the selection away; with Shift a press anywhere does.
    if (pointer.Shift || FModel.RegionsContain(sample))
        FModel.ClearRegions();
    else
        FModel.SelectRegions(sample, IsHigh(FModel.Kind()));
}

bool TSelectionEditor::EditMouseMove(const TPointer& pointer)
{
    if (!FDraggedNode)
        return false;
    TSelPoints nodes = FModel.LoadSelection();
    // The nodes may have been replaced by fewer since the press. The drag then ends, as the index
    // no longer names a node.
    if (*FDraggedNode >= nodes.size()) {
        FDraggedNode.reset();
        return false;
    }
    TDPoint& node = nodes[*FDraggedNode];
    if (const TSelectionType kind = FModel.Kind(); kind == LineX || kind == LineY)
        node.*Across(kind) = pointer.Point.*Across(kind);
    else
        node = pointer.Point;
    FModel.StoreSelection(std::move(nodes));
    return true;
}

bool TSelectionEditor::EndDrag()
{
    FDraggedNode.reset();
    // Handing back the old flag while clearing it makes a second call answer false.
    return std::exchange(FDragging, false);
}

TEditCursor TSelectionEditor::CursorAt(const TPointer& pointer) const
{
    const TSelectionType kind = FModel.Kind();
    const TSelPoints nodes = FModel.LoadSelection();
    if (kind == None)
        return TEditCursor::Default;
    // Shift deletes only at the press, so during a drag the cursor stays a hand.
    if ((kind == Point || kind == Curve) && HitNode(nodes, pointer))
        return pointer.Shift && !FDragging ? TEditCursor::Delete : TEditCursor::Hand;
    // The kind is tested first because only a rectangle is sure to have the two nodes that are
    // indexed here.
    if ((kind == Line && HitNode(nodes, pointer))
        || (kind == Rect && HitNode(RectCorners(nodes[0], nodes[1]), pointer)))
        return TEditCursor::Hand;
    if ((kind == LineX || kind == LineY) && DistanceToLine(kind, nodes[0], pointer.Point) < GrabSamples)
        return kind == LineX ? TEditCursor::SplitRows : TEditCursor::SplitColumns;
    return TEditCursor::Cross;
}

} // namespace zr::view2d
