#include "view3d/scene/text.h"

#include "platform/system/ansi_text.h"
#include "view3d/scene/gl.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace zr::view3d::GQGLC {

namespace {

/// There is a list for every byte; each is compiled when its character is first drawn.
constexpr int ListCount = 256;

/// Not for a display list: some versions of Mesa leave a bitmap without pixels out of it.
void MoveRaster(QPoint pixels)
{
    glBitmap(0, 0, 0, 0, static_cast<GLfloat>(pixels.x()), static_cast<GLfloat>(pixels.y()), nullptr);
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

/// Draws the character's coverage as alpha.
TGlyphPlace DrawGlyph(const QFont& font, const QString& character)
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
    // Both QImage and OpenGL start their rows at multiples of four bytes.
    glDrawPixels(box.width(), box.height(), GL_ALPHA, GL_UNSIGNED_BYTE, glyph.mirrored().constBits());
    return {{box.left(), -box.top() - box.height()}, metrics.horizontalAdvance(character)};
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
    FGlyphs.clear();
}

TGlyphPlace TText2D::Glyph(std::uint8_t code)
{
    if (!FGlyphs.contains(code)) {
        glNewList(FListBase + code, GL_COMPILE);
        FGlyphs[code] = DrawGlyph(Font.ToFont(), FromAnsi(QByteArray(1, static_cast<char>(code))));
        glEndList();
    }
    return FGlyphs[code];
}

void TText2D::Draw(const QString& text, QPoint start, bool behind)
{
    Build();
    if (FListBase == 0)
        return;
    SetRaster(start, behind);

    glPushAttrib(GL_PIXEL_MODE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The glyphs are black, so the bias is their colour.
    std::array<GLfloat, 4> color{};
    glGetFloatv(GL_CURRENT_COLOR, color.data());
    glPixelTransferf(GL_RED_BIAS, color[0]);
    glPixelTransferf(GL_GREEN_BIAS, color[1]);
    glPixelTransferf(GL_BLUE_BIAS, color[2]);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const char byte : ToAnsi(text)) {
        const auto code = static_cast<std::uint8_t>(byte);
        const TGlyphPlace glyph = Glyph(code);
        MoveRaster(glyph.Corner);
        glCallList(FListBase + code);
        MoveRaster(QPoint(glyph.Advance, 0) - glyph.Corner);
    }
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
