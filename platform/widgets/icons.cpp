/*
 * Turns SVG resources into icons and cursors that are rendered on demand. `LoadIcon` wraps a path
 * in an engine, which renders the drawing when a size and mode are first asked for and keeps the
 * pixmap. `LoadCursor` gets its picture through the same engine.
 */
#include "platform/widgets/icons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <tuple>

namespace zr {

namespace {

/// Draws an SVG file without Qt's icon plug-in, which an installation may lack.
class TSvgIconEngine final : public QIconEngine {
public:
    explicit TSvgIconEngine(QString path) : FPath(std::move(path)) {}

    // The copy starts with an empty cache and renders for itself.
    QIconEngine* clone() const override { return new TSvgIconEngine(FPath); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // A new key gets a null pixmap, which marks it as not yet rendered; the reference puts the
        // result straight into the map.
        QPixmap& cached = FPixmaps[{size.width(), size.height(), mode}];
        if (cached.isNull() && !size.isEmpty())
            cached = Render(size, mode);
        return cached;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is asked for in device pixels: a 16 by 16 rectangle at a scale of 2 is rendered
        // at 32 by 32.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    QPixmap Render(QSize size, QIcon::Mode mode) const
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            // The scope ends the painter before the style reads the pixmap.
            QPainter painter(&picture);
            QSvgRenderer drawing(FPath);
            drawing.setAspectRatioMode(Qt::KeepAspectRatio);
            drawing.render(&painter);
        }
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QString FPath;
    std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> FPixmaps;
};

} // namespace

QIcon LoadIcon(const QString& library, const QString& name)
{
    const QString path = QString(":/%1/%2.svg").arg(library, name);
    // The `QIcon` takes ownership of the engine.
    return QFile::exists(path) ? QIcon(new TSvgIconEngine(path)) : QIcon();
}

QCursor LoadCursor(const QString& library, const QString& name, QPoint hotSpot, int size)
{
    return QCursor(LoadIcon(library, name).pixmap(size), hotSpot.x(), hotSpot.y());
}

} // namespace zr
