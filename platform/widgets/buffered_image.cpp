#include "platform/widgets/buffered_image.h"

#include "platform/system/safe_file.h"

#include <QEvent>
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
    Compose(picture, ratio);
    return picture;
}

TStatus TGQBufferedImage::SaveToBitmapFile(const QString& path)
{
    return WriteFileSafely(path, [this](QIODevice& file) { return SaveToBitmap().save(&file, "BMP"); });
}

TColor TGQBufferedImage::PixelColor(QPoint pixel)
{
    const QImage& buffer = Buffer();
    const QPoint device = pixel * buffer.devicePixelRatio();
    return buffer.valid(device) ? TColor(buffer.pixelColor(device)) : Color();
}

void TGQBufferedImage::paintEvent(QPaintEvent*)
{
    const QImage& buffer = Buffer();
    QPainter(this).drawImage(0, 0, buffer);
}

void TGQBufferedImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        Redraw();
    TGQImage::changeEvent(event);
}

const QImage& TGQBufferedImage::Buffer()
{
    if (FStale || FBuffer.size() != size() * devicePixelRatioF()) {
        FStale = false;
        Compose(FBuffer, devicePixelRatioF());
    }
    return FBuffer;
}

void TGQBufferedImage::Compose(QImage& picture, double ratio)
{
    if (picture.size() != size() * ratio)
        picture = QImage(size() * ratio, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);

    QPainter painter(&picture);
    painter.setFont(font());
    painter.save();
    Draw(painter);
    painter.restore();
    RunHook(OnDrawBuffer, painter);
    emit DrawSelectors(painter);
}

} // namespace zr
