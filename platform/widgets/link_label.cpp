/*
 * Paints a button as a line of text that turns blue and underlined under the pointer or with the
 * keyboard focus; text and clicks are left to `QAbstractButton`.
 */
#include "platform/widgets/link_label.h"

#include <QPainter>

namespace zr {

TGQLinkLabel::TGQLinkLabel(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    // Makes Qt repaint when the pointer enters or leaves, on which the underline depends.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TGQLinkLabel::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2, 2);
}

void TGQLinkLabel::paintEvent(QPaintEvent*)
{
    const bool lit = isEnabled() && (underMouse() || hasFocus());
    QFont linkFont = font();
    linkFont.setUnderline(lit);

    QPainter painter(this);
    painter.setFont(linkFont);
    painter.setPen(lit ? QColor(Qt::blue) : palette().color(isEnabled() ? QPalette::Link : QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

} // namespace zr
