/*
 * Keeps a drawn picture of the widget and paints from it. A paint event asks for the kept picture,
 * which is reused, shifted with its new strips drawn, or composed afresh, depending on the stale
 * flag, the widget's size, the pixel ratio and the area covered. Each of these drawings goes
 * through the same routine, which runs the virtual drawing, then the hook, then the selectors.
 * Saving uses that routine on a separate image and leaves the kept one alone.
 */
#include "platform/widgets/buffered_image.h"

#include "platform/system/safe_file.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <utility>

namespace zr {

// Draws nothing yet: the flag makes the next request for the kept picture compose it anew, so
// several calls before a paint cost one drawing.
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
    // May draw first, and for a hidden widget as little as this one pixel. The call also sets
    // `FBufferArea`, so the offset below must be taken after it.
    const QImage& buffer = Buffer({pixel, QSize(1, 1)});
    const QPoint device = (pixel - FBufferArea.topLeft()) * buffer.devicePixelRatio();
    return buffer.valid(device) ? TColor(buffer.pixelColor(device)) : Color();
}

void TGQBufferedImage::paintEvent(QPaintEvent* event)
{
    // Raised just around `Buffer`, so that drawing code run from there sees `DrawsOnScreen` as
    // true, while saving and pixel reading see false.
    FOnScreen = true;
    const QImage& buffer = Buffer(event->rect());
    FOnScreen = false;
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
    // Takes in all that is visible, not just the exposed part, so that later small paint events
    // find the picture complete.
    const QRect wanted = (needed | visibleRegion().boundingRect()) & rect();
    const bool current = !FStale && FBufferFor == size() && FBuffer.devicePixelRatio() == ratio;
    if (wanted.isEmpty() || (current && FBufferArea.contains(wanted)))
        return FBuffer;
    if (current && FBufferArea.intersects(wanted)) {
        // Scrolled: what was drawn already is moved over, and only the strips that came into view are drawn.
        QImage moved(wanted.size() * ratio, QImage::Format_RGB32);
        if (!moved.isNull()) {
            moved.setDevicePixelRatio(ratio);
            const QRect kept = FBufferArea & wanted;
            {
                QPainter copier(&moved);
                copier.setCompositionMode(QPainter::CompositionMode_Source);
                // The target point is in logical pixels, the source rectangle in the buffer's
                // device pixels: with ratio 2, a scroll down by 50 copies from row 100.
                copier.drawImage(kept.topLeft() - wanted.topLeft(), FBuffer,
                                 QRect((kept.topLeft() - FBufferArea.topLeft()) * ratio, kept.size() * ratio));
            }
            FDrawingStrip = true;
            // `Draw` and the hooks run once for each strip, clipped to it.
            for (const QRect& strip : QRegion(wanted).subtracted(kept))
                ComposeInto(moved, wanted.topLeft(), strip);
            FDrawingStrip = false;
            FBuffer = std::move(moved);
            FBufferArea = wanted;
            return FBuffer;
        }
    }
    {
        // Cleared before drawing, so that a `Redraw` called by a hook meanwhile still marks the
        // picture as stale.
        FStale = false;
        FBufferFor = size();
        FBufferArea = wanted;
        Compose(FBuffer, ratio, FBufferArea);
    }
    return FBuffer;
}

void TGQBufferedImage::Compose(QImage& picture, double ratio, const QRect& area)
{
    // An image of the right size is used again; an empty area or a failed allocation leaves a null
    // one, which is not drawn into.
    if (picture.size() != area.size() * ratio)
        picture = QImage(area.size() * ratio, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);
    ComposeInto(picture, area.topLeft(), area);
}

void TGQBufferedImage::ComposeInto(QImage& picture, QPoint origin, const QRect& part)
{
    QPainter painter(&picture);
    // Lets drawing code use widget coordinates whichever part the picture holds.
    painter.translate(-origin);
    painter.setClipRect(part);
    painter.setFont(font());
    // Undoes what `Draw` did to the painter's state, so that the hook starts with the widget's
    // font and the default pen.
    painter.save();
    Draw(painter);
    painter.restore();
    RunHook(OnDrawBuffer, painter);
    emit DrawSelectors(painter);
}

} // namespace zr
