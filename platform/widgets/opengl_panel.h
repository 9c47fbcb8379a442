#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/opengl.h"

namespace zr {

/// Shows what an OpenGL context draws, and reports the mouse as every `TGQImage` does.
///
/// The last frame is kept: the scene is rendered after `Redraw` or a resize, not when the panel is merely
/// uncovered. Without a context the panel shows a line of text that says so.
class TOpenGLPanel : public TGQImage {
    Q_OBJECT

public:
    /// `samples` as for `TGQOpenGL`.
    explicit TOpenGLPanel(QWidget* parent = nullptr, int samples = 0);

    /// Set the scene's `OnInit`, `OnResize` and `OnPaint` here. The panel gives the context its size, in the
    /// screen's real pixels: `size() * devicePixelRatioF()`.
    TGQOpenGL& Context() { return FContext; }

    /// Draws with `QPainter`, in widget pixels, over each new frame and so becomes part of `Picture`.
    TDrawHook OnDrawOverlay;

    /// Asks for a new frame. To have it rendered at once, call `Picture` next.
    void Redraw() override;

    /// The frame, rendered first if one is due; null without a context. It has the screen's pixel ratio.
    const QImage& Picture();
    /// Shows what the context's framebuffer holds as the new frame, for a scene that is drawn there in parts, outside
    /// `OnPaint`. Refused, with false, where a `Redraw` is due or the panel's size has changed since: the frame
    /// is then out of date, and the next paint renders anew.
    bool TakeFrame();
    /// A frame rendered once more with `ratio` pixels to each of the widget's, as for print; null without a
    /// context. The screen's frame is rendered anew when next shown.
    QImage PictureAt(double ratio);
    /// The pixels to each of the widget's of the frame being rendered, which the scene scales its lines and
    /// texts by.
    double RenderRatio() const { return FRenderRatio; }

protected:
    void Draw(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Render(double ratio);
    /// Gives `picture` the ratio and the overlay.
    void Finish(QImage& picture, double ratio);

    TGQOpenGL FContext;
    double FRenderRatio = 1;
    QImage FPicture;
    bool FStale = true;
};

} // namespace zr
