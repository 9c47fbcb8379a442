#include "platform/widgets/color_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QPointer>

namespace zr {

TGQColorButton::TGQColorButton(QWidget* parent) : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &TGQColorButton::Execute);
}

void TGQColorButton::SetColor(TColor color)
{
    FColor = color;
    update();
}

void TGQColorButton::Execute()
{
    const QPointer alive(this);
    const QColor chosen = QColorDialog::getColor(FColor.ToQColor(), window(), {}, QColorDialog::DontUseNativeDialog);
    if (!alive || !chosen.isValid() || TColor(chosen) == FColor)
        return;
    SetColor(TColor(chosen));
    emit Change();
}

QSize TGQColorButton::sizeHint() const
{
    const int height = fontMetrics().height() + 7;
    return {2 * height, height};
}

void TGQColorButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);

    const QRect swatch = rect().adjusted(4, 4, -4, -4);
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.3);
    painter.fillRect(swatch, palette().shadow());
    painter.fillRect(swatch.adjusted(1, 1, -1, -1), FColor.ToQColor());
}

} // namespace zr
