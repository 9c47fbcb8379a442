#include "view3d/scene/text.h"

#include "platform/system/ansi_text.h"
#include "view3d/scene/gl.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace zr::view3d::GQGLC {

namespace {

/// There is a list for every byte, and those of the control characters stay empty.
constexpr int ListCount = 256;
constexpr int FirstCharacter = 32;

void MoveRaster(QPoint pixels)
{
    // Some versions of Mesa leave a bitmap without pixels out of a display list.
    constexpr GLubyte blank[4] = {};
    glBitmap(1, 1, 0, 0, static_cast<GLfloat>(pixels.x()), static_cast<GLfloat>(pixels.y()), blank);
}

/// OpenGL drops all text that starts outside the viewport, unless the raster position was moved there from inside.
void SetRaster(QPoint pixel, bool behind)
{
    const TSavedMatrix saved;
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const QSize viewport = ViewportSize();
    glOrtho(-0.25, viewport.width() - 0.25, -0.25, viewport.height() - 0.25, 1, -1);
    glRasterPos3d(0, 0, behind ? 0.99999 : -0.99999);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    MoveRaster(pixel);
}

/// Draws the character's coverage as alpha, and advances the raster position.
void DrawGlyph(const QFont& font, const QString& character)
{
    const QFontMetrics metrics(font);
    const QRect box = metrics.boundingRect(character).adjusted(-1, -1, 1, 1);
    QImage glyph(box.size(), QImage::Format_Alpha8);
    glyph.fill(0);
    {
        QPainter painter(&glyph);
        painter.setFont(font);
        painter.drawText(-box.topLeft(), character);
    }

    const QPoint corner(box.left(), -box.top() - box.height());
    MoveRaster(corner);
    // Both QImage and OpenGL start their rows at multiples of four bytes.
    glDrawPixels(box.width(), box.height(), GL_ALPHA, GL_UNSIGNED_BYTE, glyph.mirrored().constBits());
    MoveRaster(QPoint(metrics.horizontalAdvance(character), 0) - corner);
}

} // namespace

QFont TextType::ToFont() const
{
    QFont font(Face);
    font.setStyleHint(QFont::Monospace, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(Size, 1));
    font.setBold(Bold);
    font.setItalic(Italic);
    return font;
}

TText2D::~TText2D()
{
    if (FContext && FContext == QOpenGLContext::currentContext())
        glDeleteLists(FListBase, ListCount);
}

void TText2D::Build()
{
    if (FContext != QOpenGLContext::currentContext()) {
        FContext = QOpenGLContext::currentContext();
        FListBase = glGenLists(ListCount);
    } else if (FBuiltFont == Font) {
        return;
    }
    FBuiltFont = Font;
    const QFont font = Font.ToFont();
    for (int code = FirstCharacter; FListBase != 0 && code < ListCount; ++code) {
        glNewList(FListBase + code, GL_COMPILE);
        DrawGlyph(font, FromAnsi(QByteArray(1, static_cast<char>(code))));
        glEndList();
    }
}

void TText2D::Draw(const QString& text, QPoint start, bool behind)
{
    Build();
    if (FListBase == 0)
        return;
    SetRaster(start, behind);

    glPushAttrib(GL_LIST_BIT | GL_PIXEL_MODE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The glyphs are black, so the bias is their colour.
    std::array<GLfloat, 4> color{};
    glGetFloatv(GL_CURRENT_COLOR, color.data());
    glPixelTransferf(GL_RED_BIAS, color[0]);
    glPixelTransferf(GL_GREEN_BIAS, color[1]);
    glPixelTransferf(GL_BLUE_BIAS, color[2]);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glListBase(FListBase);
    const QByteArray bytes = ToAnsi(text);
    glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.constData());
    glPopAttrib();
}

QSize TText2D::TextExtent(const QString& text) const
{
    const QFontMetrics metrics(Font.ToFont());
    int width = 0;
    for (const QChar character : text)
        width += metrics.horizontalAdvance(character);
    return {width, metrics.height()};
}

} // namespace zr::view3d::GQGLC
