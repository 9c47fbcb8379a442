/*
 * Renders into a framebuffer object on an off-screen surface and copies the result into a
 * `QImage`. Each use goes through `TCurrent`, whose constructor calls `Activate` to make the
 * context and framebuffer on demand and whose destructor restores the previous context. `Resize`
 * merely records a size; the next `Activate` sees the difference, replaces the framebuffer and
 * runs `OnResize`.
 */
#include "platform/widgets/opengl.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <algorithm>
#include <utility>

namespace zr {

// The previous context and surface must be read before `Activate` switches contexts; the order in
// which the members are declared ensures this.
TGQOpenGL::TCurrent::TCurrent(TGQOpenGL& owner)
    : FPrevious(QOpenGLContext::currentContext()), FPreviousSurface(FPrevious ? FPrevious->surface() : nullptr),
      FReady(owner.Activate())
{}

TGQOpenGL::TCurrent::~TCurrent()
{
    QOpenGLContext* current = QOpenGLContext::currentContext();
    // A nested scope finds its own context already current and leaves it so; the outermost scope
    // switches back.
    if (current == FPrevious)
        return;
    if (FPrevious)
        FPrevious->makeCurrent(FPreviousSurface);
    else
        current->doneCurrent();
}

TGQOpenGL::TGQOpenGL(int samples) : FSamples(samples) {}

// The framebuffer's storage goes with the context, whether that is current or not.
TGQOpenGL::~TGQOpenGL() = default;

void TGQOpenGL::Resize(QSize size)
{
    FSize = size.expandedTo({1, 1});
}

QImage TGQOpenGL::Render()
{
    const auto current = MakeCurrent();
    if (!current)
        return {};
    // Set for each frame, since `Activate` sets the viewport just for a new framebuffer and a hook
    // may have changed it.
    FContext->functions()->glViewport(0, 0, FSize.width(), FSize.height());
    if (OnPaint)
        OnPaint();
    return FFramebuffer->toImage().convertToFormat(QImage::Format_RGB32);
}

QImage TGQOpenGL::Grab()
{
    const auto current = MakeCurrent();
    return current ? FFramebuffer->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

bool TGQOpenGL::Activate()
{
    if (!CreateContext())
        return false;
    if (QOpenGLContext::currentContext() != FContext.get() && !FContext->makeCurrent(FSurface.get()))
        return false;
    if (FFramebuffer && FFramebuffer->size() == FSize)
        return FFramebuffer->bind();
    if (!CreateFramebuffer())
        return false;

    FContext->functions()->glViewport(0, 0, FSize.width(), FSize.height());
    // The flag is set even if `OnInit` is empty, so a hook assigned after the first successful use
    // never runs.
    if (!std::exchange(FInitialized, true) && OnInit)
        OnInit();
    if (OnResize)
        OnResize(FSize);
    return true;
}

bool TGQOpenGL::CreateContext()
{
    // Creation is tried once. After a failure `FContext` stays set and `FSurface` null, so later
    // calls give false without trying again.
    if (!FContext) {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        FContext = std::make_unique<QOpenGLContext>();
        FContext->setFormat(format);
        if (FContext->create() && !FContext->isOpenGLES()) {
            FSurface = std::make_unique<QOffscreenSurface>();
            FSurface->setFormat(FContext->format());
            FSurface->create();
        }
    }
    return FSurface && FSurface->isValid();
}

bool TGQOpenGL::CreateFramebuffer()
{
    // Frees the old framebuffer before the new one is allocated. If a step below fails, the
    // pointer stays null and the next `Activate` tries again.
    FFramebuffer.reset();
    GLint limit = 0;
    FContext->functions()->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    if (std::max(FSize.width(), FSize.height()) > limit)
        return false;

    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGB8); // without alpha, so that blending leaves the picture opaque
    format.setSamples(FSamples);
    FFramebuffer = std::make_unique<QOpenGLFramebufferObject>(FSize, format);
    if (!FFramebuffer->bind())
        FFramebuffer.reset();
    return FFramebuffer != nullptr;
}

} // namespace zr
