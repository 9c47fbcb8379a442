/*
 * Lets the user drag a rectangle, a line or a point over an image. The base class converts between
 * pixels and the values of `FRange`, follows the mouse and redraws; the derived classes decide in
 * `BeginDrag` what was grabbed and in `Drag` where it goes. A drag runs from `MouseDown` through
 * `MouseMove` to `MouseUp`, with `Changing` emitted at each change and `Changed` once at the end.
 * The derived classes dereference converted pixels unchecked, so the base must establish that
 * `CanConvert` holds before it calls them.
 */
#include "platform/widgets/area_selectors.h"

#include "platform/system/numbers.h"
#include "platform/widgets/buffered_image.h"
#include "platform/widgets/stripy_line.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

using THandle = TGQRectSelector::THandle;

/// The edges that a handle moves: -1 the left or top one, +1 the right or bottom one.
struct THandleShape {
    int X;
    int Y;
    Qt::CursorShape Cursor;
};

/// In the order of `THandle`.
constexpr std::array<THandleShape, 9> HandleShapes{{
    {0, 0, Qt::SizeAllCursor},
    {-1, -1, Qt::SizeFDiagCursor},
    {+1, -1, Qt::SizeBDiagCursor},
    {+1, +1, Qt::SizeFDiagCursor},
    {-1, +1, Qt::SizeBDiagCursor},
    {-1, 0, Qt::SizeHorCursor},
    {0, -1, Qt::SizeVerCursor},
    {+1, 0, Qt::SizeHorCursor},
    {0, +1, Qt::SizeVerCursor},
}};

const THandleShape& ShapeOf(THandle handle)
{
    return HandleShapes[static_cast<std::size_t>(handle)];
}

// The table holds every pair of -1, 0 and +1, so the search succeeds for any such pair; 0 and 0
// give `Whole`.
THandle HandleOf(int x, int y)
{
    const auto* found =
        std::ranges::find_if(HandleShapes, [=](const THandleShape& shape) { return shape.X == x && shape.Y == y; });
    return static_cast<THandle>(found - HandleShapes.data());
}

/// Puts the edge on `side` at `value`, keeps the two in order, and returns the side on which it ends up.
int MoveEdge(double& low, double& high, int side, double value)
{
    if (side == 0)
        return 0;
    (side < 0 ? low : high) = value;
    if (low <= high)
        return side;
    // With edges 2 and 5, moving the low one to 7 gives 7 and 5, which become 5 and 7; the answer
    // +1 says that the high edge is now the one in hand.
    std::swap(low, high);
    return -side;
}

TDPoint Shifted(TDPoint point, TDPoint shift)
{
    return {point.x + shift.x, point.y + shift.y};
}

} // namespace

TGQAreaSelector::TGQAreaSelector(QObject* parent) : QObject(parent) {}

void TGQAreaSelector::SetImage(TGQBufferedImage* image)
{
    if (FImage) {
        FImage->disconnect(this);
        FImage->unsetCursor();
        // The old image is repainted after the disconnection, so the selector vanishes from it.
        // This has to come before `FImage` changes, because `Redraw` goes through it.
        Redraw();
    }
    FImage = image;
    // A drag begun on the old image must not continue on the new one.
    FDrag.reset();
    if (!image)
        return;
    connect(image, &TGQImage::MouseDown, this, &TGQAreaSelector::MouseDown);
    connect(image, &TGQImage::MouseMove, this, &TGQAreaSelector::MouseMove);
    connect(image, &TGQImage::MouseUp, this, &TGQAreaSelector::MouseUp);
    connect(image, &TGQBufferedImage::DrawSelectors, this, [this](QPainter& painter) {
        if (CanConvert())
            Draw(painter);
    });
    Redraw();
}

void TGQAreaSelector::SetRange(const TAreaRect& range)
{
    FRange = range;
    Redraw();
}

void TGQAreaSelector::Update()
{
    Constrain();
    Redraw();
}

bool TGQAreaSelector::CanConvert() const
{
    // The conversions divide by the size less one and by the extent of the range. `isnormal` rules
    // out zero, infinity and NaN but lets a negative extent pass, for a range that runs backwards.
    return FImage && FImage->width() > 1 && FImage->height() > 1 && std::isnormal(FRange.Width())
           && std::isnormal(FRange.Height());
}

std::optional<QPoint> TGQAreaSelector::ValueToPixel(TDPoint value) const
{
    if (!CanConvert())
        return std::nullopt;
    // The ends of the range fall on the first and last pixel: with a range of 0 to 10 over 101
    // pixels, 2.5 lands on pixel 25.
    return QPoint(RoundToInt((value.x - FRange.Left) / FRange.Width() * (FImage->width() - 1)),
                  RoundToInt((value.y - FRange.Top) / FRange.Height() * (FImage->height() - 1)));
}

std::optional<QRect> TGQAreaSelector::ValueToPixel(const TAreaRect& rect) const
{
    if (!CanConvert())
        return std::nullopt;
    // `span` takes the corners in any order, so the result is in order even for a backwards range.
    return QRect::span(*ValueToPixel(TDPoint{rect.Left, rect.Top}), *ValueToPixel(TDPoint{rect.Right, rect.Bottom}));
}

std::optional<TDPoint> TGQAreaSelector::PixelToValue(QPoint pixel) const
{
    if (!CanConvert())
        return std::nullopt;
    // The inverse of `ValueToPixel`. It does not clamp, so a pixel outside the image gives a value
    // outside the range.
    return TDPoint{FRange.Left + pixel.x() * FRange.Width() / (FImage->width() - 1),
                   FRange.Top + pixel.y() * FRange.Height() / (FImage->height() - 1)};
}

Qt::CursorShape TGQAreaSelector::CursorAt(QPoint) const
{
    return Qt::CrossCursor;
}

TDPoint TGQAreaSelector::AllowedShift(TDPoint a, TDPoint b, TDPoint shift) const
{
    // Each corner cuts the shift that the one before it left, and both then move by the same
    // amount, so the shape keeps its size. If `Constrained` held values to 0 to 10, corners at 2
    // and 8 with a shift of 5 would pass the first and be cut to 2 by the second.
    for (const TDPoint corner : {a, b}) {
        const TDPoint target = Constrained(Shifted(corner, shift));
        shift = {target.x - corner.x, target.y - corner.y};
    }
    return shift;
}

void TGQAreaSelector::Redraw()
{
    if (FImage)
        FImage->Redraw();
}

void TGQAreaSelector::DrawMarker(QPainter& painter, QPoint pixel)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::blue);
    // The half moves the centre from the pixel's corner to its middle.
    painter.drawEllipse(QPointF(pixel) + QPointF(0.5, 0.5), Reach, Reach);
    painter.restore();
}

void TGQAreaSelector::MouseDown(QMouseEvent* event)
{
    const auto value = PixelToValue(event->pos());
    // `buttons` holds all that are down, so a second button pressed during a drag starts nothing
    // and the first drag goes on.
    const bool alone = event->buttons() == Qt::LeftButton || event->buttons() == Qt::RightButton;
    if (!value || !alone || event->modifiers() != Qt::NoModifier)
        return;
    // This comes before `BeginDrag`, because `ReportDrag` writes to `FDrag`.
    FDrag = TDrag{event->button(), *value};
    if (BeginDrag(event->button(), event->pos(), *value))
        ReportDrag();
}

void TGQAreaSelector::MouseMove(QMouseEvent* event)
{
    const auto value = PixelToValue(event->pos());
    if (!value)
        return;
    // The release never comes to a picture that was disabled or hidden during the drag.
    if (FDrag && !event->buttons().testFlag(FDrag->Button))
        FDrag.reset();
    if (!FDrag) {
        FImage->setCursor(CursorAt(event->pos()));
    } else if (FDrag->Changed || *value != FDrag->Start) {
        // The shift counts from the press, not from the last move, so `Drag` has to work from the
        // state saved in `BeginDrag`. Once something has changed, a return to the starting value
        // is passed on too.
        Drag(*value, {value->x - FDrag->Start.x, value->y - FDrag->Start.y});
        ReportDrag();
    }
}

void TGQAreaSelector::MouseUp(QMouseEvent* event)
{
    if (!FDrag || event->button() != FDrag->Button)
        return;
    // Read before the reset destroys it. The drag is over by the time `Changed` is emitted.
    const bool changed = FDrag->Changed;
    FDrag.reset();
    if (changed)
        emit Changed();
}

void TGQAreaSelector::ReportDrag()
{
    FDrag->Changed = true;
    // The selection is constrained before `Changing` tells anyone of it.
    Update();
    emit Changing();
}

void TGQRectSelector::SetSelection(const TAreaRect& selection)
{
    FSelection = selection;
    Redraw();
}

std::optional<THandle> TGQRectSelector::HandleAt(QPoint pixel) const
{
    const QRect shown = *ValueToPixel(FSelection);
    if (!shown.contains(pixel))
        return std::nullopt;
    const auto side = [](int at, int low, int high) {
        // Farther than `Reach` from both edges, the pixel grabs neither.
        if (std::min(at - low, high - at) > Reach)
            return 0;
        // In a narrow rectangle the nearer edge wins, and a tie goes to the right or bottom one.
        return at - low < high - at ? -1 : +1;
    };
    // A range that runs backwards shows the left edge on the right.
    return HandleOf(side(pixel.x(), shown.left(), shown.right()) * (Range().Width() < 0 ? -1 : 1),
                    side(pixel.y(), shown.top(), shown.bottom()) * (Range().Height() < 0 ? -1 : 1));
}

bool TGQRectSelector::BeginDrag(Qt::MouseButton button, QPoint pixel, TDPoint value)
{
    // The right button moves the whole rectangle from wherever it is pressed; the left one takes
    // the handle under it, if there is one.
    const auto handle = button == Qt::RightButton ? THandle::Whole : HandleAt(pixel);
    // Outside the rectangle a new one starts, empty at the pressed point, and its bottom right
    // corner is dragged.
    FStartSelection = handle ? FSelection : TAreaRect{value.x, value.y, value.x, value.y};
    FStartHandle = handle.value_or(THandle::BottomRight);
    // `FSelection` is untouched so far, so a click without movement keeps the old selection.
    return false;
}

void TGQRectSelector::Drag(TDPoint value, TDPoint shift)
{
    // Starting afresh each time keeps limits and swapped edges of earlier moves from adding up.
    FSelection = FStartSelection;
    auto& [left, top, right, bottom] = FSelection;
    if (FStartHandle == THandle::Whole) {
        shift = AllowedShift({left, top}, {right, bottom}, shift);
        FSelection = {left + shift.x, top + shift.y, right + shift.x, bottom + shift.y};
    }
    const THandleShape& shape = ShapeOf(FStartHandle);
    // For `Whole` both sides are 0, so the edges stay as shifted above. Otherwise the handle may
    // change as the pointer crosses the opposite edge, while `FStartHandle` remains for the next
    // move.
    FHandle = HandleOf(MoveEdge(left, right, shape.X, value.x), MoveEdge(top, bottom, shape.Y, value.y));
}

void TGQRectSelector::Draw(QPainter& painter) const
{
    const QRect shown = *ValueToPixel(FSelection);
    DrawStripyCurve(painter, QPolygon({shown.topLeft(), shown.topRight(), shown.bottomRight(), shown.bottomLeft(),
                                       shown.topLeft()}));
}

Qt::CursorShape TGQRectSelector::CursorAt(QPoint pixel) const
{
    const auto handle = HandleAt(pixel);
    return handle ? ShapeOf(*handle).Cursor : Qt::CrossCursor;
}

void TGQLineSelector::SetPoints(TDPoint first, TDPoint second)
{
    FPoints = {first, second};
    Redraw();
}

bool TGQLineSelector::BeginDrag(Qt::MouseButton button, QPoint pixel, TDPoint value)
{
    if (button == Qt::LeftButton) {
        // The left button draws a new line: both ends start here and the second follows the
        // pointer.
        FStartPoints = {value, value};
        FDraggedEnd = 1;
        return false;
    }
    FStartPoints = FPoints;
    // Left empty, this means that the whole line moves.
    FDraggedEnd.reset();
    for (const int end : {0, 1}) {
        // The distance is the sum of both offsets. Where both ends are near, the second one wins.
        if ((*ValueToPixel(FPoints[end]) - pixel).manhattanLength() <= 2 * Reach)
            FDraggedEnd = end;
    }
    return false;
}

void TGQLineSelector::Drag(TDPoint value, TDPoint shift)
{
    FPoints = FStartPoints;
    if (FDraggedEnd) {
        FPoints[*FDraggedEnd] = value;
        return;
    }
    shift = AllowedShift(FPoints[0], FPoints[1], shift);
    FPoints = {Shifted(FPoints[0], shift), Shifted(FPoints[1], shift)};
}

void TGQLineSelector::Draw(QPainter& painter) const
{
    const QPoint first = *ValueToPixel(FPoints[0]);
    const QPoint second = *ValueToPixel(FPoints[1]);
    DrawStripyLine(painter, first, second);
    DrawMarker(painter, first);
    DrawMarker(painter, second);
}

void TGQPointSelector::SetPoint(TDPoint point)
{
    FPoint = point;
    Redraw();
}

bool TGQPointSelector::BeginDrag(Qt::MouseButton button, QPoint, TDPoint value)
{
    // The left button makes the point jump to the pointer, which is a change at once, hence the
    // answer true. Any other button drags the point from where it is.
    if (button == Qt::LeftButton)
        FPoint = value;
    FStartPoint = FPoint;
    return button == Qt::LeftButton;
}

void TGQPointSelector::Drag(TDPoint, TDPoint shift)
{
    // The shift is not limited here; `ReportDrag` runs `Constrain` afterwards through `Update`.
    FPoint = Shifted(FStartPoint, shift);
}

void TGQPointSelector::Draw(QPainter& painter) const
{
    DrawMarker(painter, *ValueToPixel(FPoint));
}

} // namespace zr
