/*
 * Renders a two-coloured picture through `TGQOpenGL` and `TOpenGLPanel` and checks pixels, the
 * context left current and the number of frames. A red first row shows that OpenGL's upward Y axis
 * has become the image's downward one.
 */
#include "platform/widgets/opengl_panel.h"
#include "tests/support/printers.h"

#include <QOpenGLContext>

#include <gtest/gtest.h>

namespace zr {
namespace {

/// Blue, with the upper half red. The red has no alpha, which must not reach the picture.
void PaintFlag()
{
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 0, 0, 0);
    glRectf(-1, 0, 1, 1);
}

TEST(OpenGL, RendersUprightAndOpaqueAndRefusesAnImpossibleSize)
{
    for (const int samples : {0, 4}) {
        TGQOpenGL context(samples);
        int inits = 0;
        context.OnInit = [&] { ++inits; };
        context.OnPaint = PaintFlag;
        // The refused size comes first, so the renderings below also show that the same context
        // recovers.
        context.Resize({1 << 20, 4});
        EXPECT_TRUE(context.Render().isNull());

        for (const QSize size : {QSize(8, 6), QSize(33, 20)}) {
            context.Resize(size);
            const QImage picture = context.Render();
            ASSERT_EQ(picture.size(), size);
            EXPECT_EQ(picture.pixel(0, 0), clRed.ToRgb());
            EXPECT_EQ(picture.pixel(picture.rect().bottomRight()), clBlue.ToRgb());
        }
        EXPECT_EQ(inits, 1);
    }
}

TEST(OpenGL, ScopesBringBackTheEarlierContext)
{
    TGQOpenGL first;
    TGQOpenGL second;
    {
        const auto current = first.MakeCurrent();
        ASSERT_TRUE(current);
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        // One rendering switches to another context and the other enters the held one again;
        // neither may leave a different one current.
        second.Render();
        first.Render();
        EXPECT_EQ(QOpenGLContext::currentContext(), context);
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(OpenGLPanel, RendersOnlyAfterARedrawOrAResize)
{
    TOpenGLPanel panel;
    int frames = 0;
    panel.Context().OnPaint = [&] {
        ++frames;
        PaintFlag();
    };
    panel.resize(40, 30);
    EXPECT_EQ(panel.grab().toImage().pixel(0, 0), clRed.ToRgb());
    panel.grab();
    EXPECT_EQ(frames, 1);

    panel.Redraw();
    panel.Redraw();
    panel.grab();
    panel.resize(50, 30);
    EXPECT_EQ(panel.Picture().deviceIndependentSize(), QSizeF(50, 30));
    // One frame for the first grab, one for the two redraws together and one for the resize.
    EXPECT_EQ(frames, 3);
}

} // namespace
} // namespace zr
