/*
 * Keeps the last rendered frame in `FPicture` and paints the widget from it. `Picture` renders
 * anew when `FStale` is set or the context's size no longer fits the panel, while `TakeFrame`
 * adopts what is already in the framebuffer. Both ways end in `Finish`, which adds the pixel ratio
 * and the overlay.
 */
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
    // The lower bound matches that of `TGQOpenGL::Resize`; without it a panel of no width would
    // never compare equal and would render at each call.
    const QSize pixels = (size() * devicePixelRatioF()).expandedTo({1, 1});
    if (!FStale && FContext.Size() == pixels)
        return FPicture;
    FPicture = Render(devicePixelRatioF());
    FStale = false;
    return FPicture;
}

QImage TOpenGLPanel::PictureAt(double ratio)
{
    return Render(ratio);
}

bool TOpenGLPanel::TakeFrame()
{
    const QSize pixels = (size() * devicePixelRatioF()).expandedTo({1, 1});
    if (FStale || FContext.Size() != pixels)
        return false;
    QImage picture = FContext.Grab();
    if (picture.isNull())
        return false;
    FRenderRatio = devicePixelRatioF();
    Finish(picture, FRenderRatio);
    FPicture = std::move(picture);
    update();
    return true;
}

QImage TOpenGLPanel::Render(double ratio)
{
    // Set before rendering so that the hooks can read it through `RenderRatio`.
    FRenderRatio = ratio;
    // A 300 by 200 panel at ratio 2 gets 600 by 400 pixels. After `PictureAt` the context may keep
    // such a size, which `Picture` then notices.
    FContext.Resize((size() * ratio).expandedTo({1, 1}));
    QImage picture = FContext.Render();
    Finish(picture, ratio);
    FRenderRatio = devicePixelRatioF();
    return picture;
}

void TOpenGLPanel::Finish(QImage& picture, double ratio)
{
    if (picture.isNull())
        return;
    // Must precede the painter, which takes its scale from the image, so that the overlay draws in
    // widget pixels.
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.setFont(font());
    RunHook(OnDrawOverlay, painter);
}

void TOpenGLPanel::paintEvent(QPaintEvent* event)
{
    // Brings `FPicture` up to date first, because `Draw` paints it without checking.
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
