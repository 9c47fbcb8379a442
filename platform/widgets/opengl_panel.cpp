#include "platform/widgets/opengl_panel.h"

#include <QPainter>

namespace zr {

TOpenGLPanel::TOpenGLPanel(QWidget* parent, int samples) : TGQImage(parent), FContext(samples) {}

void TOpenGLPanel::Redraw()
{
    FStale = true;
    update();
}

const QImage& TOpenGLPanel::Picture()
{
    const QSize pixels = (size() * devicePixelRatioF()).expandedTo({1, 1});
    if (!FStale && FContext.Size() == pixels)
        return FPicture;

    FContext.Resize(pixels);
    FPicture = FContext.Render();
    FStale = false;
    if (!FPicture.isNull()) {
        FPicture.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(&FPicture);
        painter.setFont(font());
        RunHook(OnDrawOverlay, painter);
    }
    return FPicture;
}

void TOpenGLPanel::paintEvent(QPaintEvent* event)
{
    Picture();
    TGQImage::paintEvent(event);
}

void TOpenGLPanel::Draw(QPainter& painter)
{
    if (!FPicture.isNull()) {
        painter.drawImage(0, 0, FPicture);
        return;
    }
    painter.fillRect(rect(), palette().window());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, "OpenGL is not available on this display.");
}

} // namespace zr
