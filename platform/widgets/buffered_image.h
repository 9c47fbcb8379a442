#pragma once

#include "api/status.h"
#include "platform/widgets/image.h"

namespace zr {

/// An image that keeps its picture: the drawing hooks run after `Redraw` or a resize, not when the widget is
/// merely uncovered. So call `Redraw`, not `update`, when what a hook draws has changed.
class TGQBufferedImage : public TGQImage {
    Q_OBJECT

public:
    using TGQImage::TGQImage;

    /// Draws over the widget's own content. The painter starts with the widget's font and a black pen.
    TDrawHook OnDrawBuffer;

    void Redraw() override;

    /// The picture as it is now, shown or not, `size()` pixels large whatever the screen's scale, or drawn again
    /// with `ratio` pixels to each of those.
    QImage SaveToBitmap(double ratio = 1);
    /// Writes that picture as a BMP file.
    TStatus SaveToBitmapFile(const QString& path);

    /// The colour shown at a pixel; the background colour outside the widget.
    TColor PixelColor(QPoint pixel);

signals:
    /// Lets attached selectors draw themselves, after `OnDrawBuffer`.
    void DrawSelectors(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QImage& Buffer();
    void Compose(QImage& picture, double ratio);

    QImage FBuffer;
    bool FStale = true;
};

} // namespace zr
