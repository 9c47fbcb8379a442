/*
 * Paints a colour as a swatch on a tool button and lets the user replace it through a modal
 * dialog. A click runs Execute, which stores an accepted, different colour through SetColor and
 * then emits Change, so a colour set by the program stays silent.
 */
#include "platform/widgets/color_button.h"

#include "platform/widgets/dialogs.h"

#include <QColorDialog>
#include <QPainter>
#include <QPointer>

namespace zr {

TGQColorButton::TGQColorButton(QWidget* parent) : QToolButton(parent)
{
    setToolTip("Choose the color");
    connect(this, &QToolButton::clicked, this, &TGQColorButton::Execute);
}

void TGQColorButton::SetColor(TColor color)
{
    FColor = color;
    update();
}

void TGQColorButton::Execute()
{
    // The dialog has no parent and the button is watched, because its page may go away meanwhile.
    const QPointer alive(this);
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(FColor.ToQColor());
    // The order matters: `alive` must be tested after the dialog has closed and before FColor is
    // read, which would be gone with the button.
    if (!ShowModal(dialog) || !alive || TColor(dialog.selectedColor()) == FColor)
        return;
    SetColor(TColor(dialog.selectedColor()));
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
    // The inner fill is one pixel smaller on each side, which leaves this one as a border.
    painter.fillRect(swatch, palette().shadow());
    painter.fillRect(swatch.adjusted(1, 1, -1, -1), FColor.ToQColor());
}

} // namespace zr
