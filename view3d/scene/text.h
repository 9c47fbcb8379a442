#pragma once

#include <QFont>
#include <QOpenGLContext>
#include <QPointer>

#include <map>
#include <optional>

namespace zr::view3d::GQGLC {

struct TextType {
    QString Face = "Arial";
    /// The character height in pixels.
    int Size = 8;
    bool Bold = false;
    bool Italic = false;

    /// A face that is not installed gives way to one of the system's.
    QFont ToFont() const;
    bool operator==(const TextType&) const = default;
};

/// In pixels from the pen's position on the base line, with y upwards.
struct TGlyphPlace {
    /// The lower left one of the glyph's image.
    QPoint Corner;
    int Advance = 0;
};

/// Draws upright text of a fixed pixel size, from one display list for each character of windows-1251.
class TText2D {
public:
    TText2D() = default;
    /// Frees the lists if their context is current; otherwise they go with it.
    ~TText2D();
    Q_DISABLE_COPY_MOVE(TText2D)

    /// Takes effect with the next `Draw`, so it needs no context.
    TextType Font;

    /// In the current colour. `start` is the left end of the base line, in pixels from the viewport's lower left
    /// corner. Text that is `behind` is hidden by whatever was drawn there.
    void Draw(const QString& text, QPoint start, bool behind = false);
    QSize TextExtent(const QString& text) const;

private:
    /// Starts anew in another context or for another font.
    void Build();
    TGlyphPlace Glyph(std::uint8_t code);

    QPointer<QOpenGLContext> FContext;
    GLuint FListBase = 0;
    std::optional<TextType> FBuiltFont;
    std::map<std::uint8_t, TGlyphPlace> FGlyphs;
};

} // namespace zr::view3d::GQGLC
