/*
 * Lays the text out around the origin and lets the painter's transformation carry it to the box.
 */
#include "platform/widgets/title_text.h"

#include <QPainter>

namespace zr {

void DrawTitleText(QPainter& painter, const QRect& box, const QString& text, int angle)
{
    // A line turned by 90 runs along the height: a 20 x 100 box gives it 100 x 20.
    const QSize size = angle % 180 == 0 ? box.size() : box.size().transposed();
    const QRectF line(QPointF(-size.width() / 2.0, -size.height() / 2.0), size);
    painter.save();
    painter.translate(QRectF(box).center());
    // `QPainter` turns clockwise for positive angles.
    painter.rotate(-angle);
    painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     painter.fontMetrics().elidedText(text, Qt::ElideMiddle, size.width()));
    painter.restore();
}

} // namespace zr
