#pragma once

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;

namespace zr {

/// An off-screen OpenGL context (compatibility profile) that draws into an RGB framebuffer with a depth buffer.
///
/// The context is made at first use. Where none can be had, no hook ever runs, `MakeCurrent` gives false and
/// `Render` a null image. While a hook runs the context is current, with the viewport on the whole framebuffer.
class TGQOpenGL {
public:
    /// Keeps a context current while it lives, then brings back the one that was current before, so scopes nest:
    ///
    ///     if (const auto current = OpenGL.MakeCurrent())
    ///         FRenderer->SetSkin(nullptr);
    class [[nodiscard]] TCurrent {
    public:
        TCurrent(const TCurrent&) = delete;
        TCurrent& operator=(const TCurrent&) = delete;
        ~TCurrent();

        explicit operator bool() const { return FReady; }

    private:
        friend class TGQOpenGL;
        explicit TCurrent(TGQOpenGL& owner);

        QPointer<QOpenGLContext> FPrevious;
        QSurface* FPreviousSurface;
        bool FReady;
    };

    /// With `samples` above 0 edges are smoothed by multisampling, where the driver offers it.
    explicit TGQOpenGL(int samples = 0);
    ~TGQOpenGL();

    std::function<void()> OnInit;             ///< once, before any other drawing
    std::function<void(QSize size)> OnResize; ///< after `OnInit`, and whenever the framebuffer has a new size
    std::function<void()> OnPaint;            ///< from `Render`

    /// The framebuffer's size in pixels, at least 1 by 1. It takes effect with the next use.
    void Resize(QSize size);
    QSize Size() const { return FSize; }

    /// False without a context, or when the driver cannot make a framebuffer of that size.
    TCurrent MakeCurrent() { return TCurrent(*this); }

    /// Runs `OnPaint` and gives the picture, top row first, as `QImage::Format_RGB32`.
    QImage Render();
    /// The picture that the framebuffer holds, drawn there by other means than `OnPaint`; as `Render`.
    QImage Grab();

private:
    bool Activate();
    bool CreateContext();
    bool CreateFramebuffer();

    int FSamples;
    QSize FSize{1, 1};
    bool FInitialized = false;
    std::unique_ptr<QOffscreenSurface> FSurface;
    std::unique_ptr<QOpenGLContext> FContext;
    std::unique_ptr<QOpenGLFramebufferObject> FFramebuffer;
};

} // namespace zr
