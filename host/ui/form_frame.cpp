/*
 * Puts a form into an MDI frame and lets the form take part in closing and sizing. Proposed sizes
 * go to the form as a message and its answer is used, both when a size is fitted into the
 * available room and while an edge is dragged. The mouse handlers deal with dragged edges
 * themselves and leave other presses, such as those on the title bar, to the base class.
 */
#include "host/ui/form_frame.h"

#include "api/object.h"
#include "host/core/guard.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace zr::host {

namespace {

/// Dragging stops here, so that the title bar keeps room for its buttons.
constexpr QSize SmallestDraggedSize{120, 40};

} // namespace

TFormFrame::TFormFrame(TForm& form, IZRClass* owner) : FForm(form), FOwner(owner)
{
    setWidget(&form);
}

TWMGetCurrentData TFormFrame::CurrentData() const
{
    TWMGetCurrentData data;
    Guarded([&] { FForm.Dispatch(data); });
    // The owner only fills gaps: what the form has answered is kept.
    if (!data.Field && FOwner)
        data.Field = FOwner->GetDataField();
    if (!data.Form)
        data.Form = FOwner;
    return data;
}

// Works on client sizes, so the frame's margins come off `room` first. For a form that insists on
// a square, 500 by 500 in a room of 400 by 150 is first bounded to 400 by 150; the search between
// 120 and 400 then ends at 150 by 150. It relies on a width that does not fit ruling out all
// larger ones.
void TFormFrame::FitInto(QSize clientSize, QSize room)
{
    room = room.shrunkBy(contentsMargins());
    const auto fits = [room](QSize size) { return size.boundedTo(room) == size; };
    if (!fits(clientSize)) {
        // A window that keeps its aspect derives its height from the width: search for the widest that fits.
        const QSize bounded = clientSize.boundedTo(room);
        const auto sizeAt = [&](int width) {
            return Negotiate({width, bounded.height()}, Qt::RightEdge | Qt::BottomEdge);
        };
        int low = std::min(SmallestDraggedSize.width(), bounded.width());
        for (int high = bounded.width(); low < high;) {
            // Rounds up, as `low = middle` would otherwise never advance once `low` and `high`
            // differ by one.
            const int middle = (low + high + 1) / 2;
            if (fits(sizeAt(middle)))
                low = middle;
            else
                high = middle - 1;
        }
        // The lowest width may never have been tested, so it is checked here. The form's minimum
        // size wins even over the room.
        clientSize = (fits(sizeAt(low)) ? sizeAt(low) : bounded).expandedTo(FForm.minimumSize());
    }
    FForm.SetClientSize(clientSize);
}

// The message starts with the proposed size, which is therefore the result if the form leaves it
// unchanged.
QSize TFormFrame::Negotiate(QSize clientSize, Qt::Edges edges) const
{
    TWMSizing sizing;
    sizing.Edges = edges;
    sizing.ClientSize = clientSize;
    Guarded([&] { FForm.Dispatch(sizing); });
    return sizing.ClientSize;
}

// The event is refused in every case: whether the window goes is up to `FormClose`.
void TFormFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (widget() && !FForm.IsDestroyed())
        Guarded([this] { FForm.FormClose(); });
}

bool TFormFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A window that calls `close` on itself would otherwise leave an empty frame behind.
    if (watched == widget() && event->type() == QEvent::Close) {
        closeEvent(static_cast<QCloseEvent*>(event));
        return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// A press counts only within the border, but near a corner it takes both edges. With a side margin
// of 4 and a top margin of 30, a press at (2, 20) gives left and top, while (50, 20) lies on the
// title bar and gives none.
Qt::Edges TFormFrame::EdgesAt(QPoint position) const
{
    const int border = contentsMargins().left();
    if (isMaximized() || isMinimized() || rect().adjusted(border, border, -border, -border).contains(position))
        return {};
    const int corner = contentsMargins().top();
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() < corner);
    edges.setFlag(Qt::RightEdge, position.x() >= width() - corner);
    edges.setFlag(Qt::TopEdge, position.y() < corner);
    edges.setFlag(Qt::BottomEdge, position.y() >= height() - corner);
    return edges;
}

// Each move is measured from the geometry and mouse position stored here, so rounding and refused
// steps do not add up.
void TFormFrame::mousePressEvent(QMouseEvent* event)
{
    FDraggedEdges = event->button() == Qt::LeftButton ? EdgesAt(event->position().toPoint()) : Qt::Edges();
    FDragOrigin = event->globalPosition().toPoint();
    FGeometryBeforeDrag = geometry();
    if (!FDraggedEdges)
        QMdiSubWindow::mousePressEvent(event);
}

void TFormFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (FDraggedEdges && event->buttons().testFlag(Qt::LeftButton))
        DragEdges(event->globalPosition().toPoint() - FDragOrigin);
    else
        QMdiSubWindow::mouseMoveEvent(event);
}

// The base class did not see the press that began an edge drag, so it is not told of the release
// either.
void TFormFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!std::exchange(FDraggedEdges, {}))
        QMdiSubWindow::mouseReleaseEvent(event);
}

void TFormFrame::DragEdges(QPoint distance)
{
    // Moving a leading edge by -10 makes the window 10 larger, a trailing edge by +10 likewise.
    const auto growth = [this](Qt::Edge leading, Qt::Edge trailing, int moved) {
        return FDraggedEdges.testFlag(leading) ? -moved : FDraggedEdges.testFlag(trailing) ? moved : 0;
    };
    const QSize smallest = FForm.minimumSizeHint().expandedTo(FForm.minimumSize()).expandedTo(SmallestDraggedSize);
    const auto limited = [&](QSize size) { return size.expandedTo(smallest).boundedTo(FForm.maximumSize()); };

    const QSize proposed =
        FGeometryBeforeDrag.size().shrunkBy(contentsMargins())
        + QSize(growth(Qt::LeftEdge, Qt::RightEdge, distance.x()), growth(Qt::TopEdge, Qt::BottomEdge, distance.y()));
    // Limited before the form is asked and again afterwards, as its answer may exceed the limits.
    QRect frame(FGeometryBeforeDrag.topLeft(),
                limited(Negotiate(limited(proposed), FDraggedEdges)).grownBy(contentsMargins()));
    // The rectangle was built from the old top left corner; shifting it keeps the edge opposite
    // the dragged one in place.
    if (FDraggedEdges.testFlag(Qt::LeftEdge))
        frame.moveRight(FGeometryBeforeDrag.right());
    if (FDraggedEdges.testFlag(Qt::TopEdge))
        frame.moveBottom(FGeometryBeforeDrag.bottom());
    // The title bar stays within reach.
    if (frame.top() >= std::min(0, FGeometryBeforeDrag.top()))
        setGeometry(frame);
}

} // namespace zr::host
