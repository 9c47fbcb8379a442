/*
 * Shows a bitmap over a background colour, lets a hook paint on top and passes mouse events on as
 * signals. The setters store and then call the virtual `Redraw`; the drawing itself runs in the
 * paint event through the virtual `Draw`, so a derived class can change either step.
 */
#include "platform/widgets/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace zr {

TGQImage::TGQImage(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the widget before painting, so `Draw` has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TGQImage::SetColor(TColor color)
{
    FColor = color;
    Redraw();
}

void TGQImage::SetBitmap(QImage bitmap)
{
    FBitmap = std::move(bitmap);
    // The size hint depends on the bitmap, so layouts must ask for it again.
    updateGeometry();
    Redraw();
}

QSize TGQImage::sizeHint() const
{
    return FBitmap.isNull() ? QSize(100, 100) : FBitmap.deviceIndependentSize().toSize();
}

void TGQImage::Draw(QPainter& painter)
{
    painter.fillRect(rect(), FColor.ToQColor());
    painter.drawImage(0, 0, FBitmap);
    RunHook(OnPaint, painter);
}

void TGQImage::RunHook(const TDrawHook& hook, QPainter& painter)
{
    if (!hook)
        return;
    painter.save();
    hook(painter);
    painter.restore();
}

void TGQImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

void TGQImage::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event);
}

void TGQImage::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event);
}

void TGQImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event);
}

void TGQImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A handler may run a dialog, and the window may close meanwhile.
    const QPointer alive(this);
    if (event->button() == Qt::LeftButton)
        emit DblClick(event);
    // Qt delivers the second press only as a double click; without this call its release would
    // follow no press.
    if (alive)
        mousePressEvent(event);
}

} // namespace zr
