#pragma once

#include "api/status.h"
#include "platform/widgets/image.h"

namespace zr {

/// An image that keeps its picture: the drawing hooks run after `Redraw` or a resize, not when the widget is
/// merely uncovered. So call `Redraw`, not `update`, when what a hook draws has changed.
///
/// The kept picture covers only the part of the widget that shows (in a scrolled area, say), and grows when more
/// comes into view. While it is drawn the painter is clipped to that part, so that a drawing can leave the rest out.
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
    /// Whether what is drawn now is a strip that scrolled into view, next to the kept picture.
    bool DrawsScrolledStrip() const { return FDrawingStrip; }
    /// Whether what is drawn now goes to the screen, rather than into a picture that is saved or read: on the
    /// screen, a picture that takes long may come in parts, each drawn after the events that wait.
    bool DrawsOnScreen() const { return FOnScreen; }

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The kept picture, made anew unless it is current and covers `needed` and all that shows.
    const QImage& Buffer(const QRect& needed);
    /// `area` of the widget, at `ratio` device pixels to one of the widget's.
    void Compose(QImage& picture, double ratio, const QRect& area);
    /// Draws `part` of the widget into `picture`, whose top left pixel shows the widget's pixel `origin`.
    void ComposeInto(QImage& picture, QPoint origin, const QRect& part);

    QImage FBuffer;
    QRect FBufferArea; ///< the part of the widget that `FBuffer` holds
    QSize FBufferFor;  ///< the widget's size when it was drawn
    bool FStale = true;
    bool FDrawingStrip = false;
    bool FOnScreen = false;
};

} // namespace zr
