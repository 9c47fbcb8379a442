#include "platform/widgets/buffered_image.h"

#include "platform/system/safe_file.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zr {

void TGQBufferedImage::Redraw()
{
    FStale = true;
    update();
}

QImage TGQBufferedImage::SaveToBitmap(double ratio)
{
    QImage picture;
    Compose(picture, ratio, rect());
    return picture;
}

TStatus TGQBufferedImage::SaveToBitmapFile(const QString& path)
{
    return WriteFileSafely(path, [this](QIODevice& file) { return SaveToBitmap().save(&file, "BMP"); });
}

TColor TGQBufferedImage::PixelColor(QPoint pixel)
{
    if (!rect().contains(pixel))
        return Color();
    const QImage& buffer = Buffer({pixel, QSize(1, 1)});
    const QPoint device = (pixel - FBufferArea.topLeft()) * buffer.devicePixelRatio();
    return buffer.valid(device) ? TColor(buffer.pixelColor(device)) : Color();
}

void TGQBufferedImage::paintEvent(QPaintEvent* event)
{
    const QImage& buffer = Buffer(event->rect());
    QPainter(this).drawImage(FBufferArea.topLeft(), buffer);
}

void TGQBufferedImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        Redraw();
    TGQImage::changeEvent(event);
}

const QImage& TGQBufferedImage::Buffer(const QRect& needed)
{
    const double ratio = devicePixelRatioF();
    const QRect wanted = (needed | visibleRegion().boundingRect()) & rect();
    const bool current = !FStale && FBufferFor == size() && FBuffer.devicePixelRatio() == ratio;
    if (!wanted.isEmpty() && (!current || !FBufferArea.contains(wanted))) {
        FStale = false;
        FBufferFor = size();
        FBufferArea = wanted;
        Compose(FBuffer, ratio, FBufferArea);
    }
    return FBuffer;
}

void TGQBufferedImage::Compose(QImage& picture, double ratio, const QRect& area)
{
    if (picture.size() != area.size() * ratio)
        picture = QImage(area.size() * ratio, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);

    QPainter painter(&picture);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    painter.setFont(font());
    painter.save();
    Draw(painter);
    painter.restore();
    RunHook(OnDrawBuffer, painter);
    emit DrawSelectors(painter);
}

} // namespace zr
