#include "simulator/camera/picture.h"

#include "platform/system/numbers.h"
#include "simulator/instrument/parameters.h"
#include "simulator/instrument/sample.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace zr::simulator {

namespace {

constexpr double NanometresPerPixel = 100;
constexpr QPointF Centre(PictureSize.width() / 2.0, PictureSize.height() / 2.0);

/// Ridges are bright, particles scatter the light away, and the lamp falls off towards the corners.
QRgb ColorAt(QPoint pixel, int frame)
{
    const QPointF offset = pixel - Centre;
    const TSamplePoint point = SampleAt(offset * NanometresPerPixel + QPointF(ScannerRange, ScannerRange) / 2);
    const double reflected = (0.6 + 0.3 * point.Ridge) * (1 - std::min(0.7, point.Particle / 50));
    const double lamp = 1 - 0.4 * QPointF::dotProduct(offset, offset) / QPointF::dotProduct(Centre, Centre);
    const double light = reflected * lamp + 0.015 * Noise(pixel.x(), pixel.y(), frame);
    const auto channel = [light](double full) { return RoundToIndex(light * full, 0, 255); };
    return qRgb(channel(255), channel(240), channel(200));
}

/// It reaches in from the top, with its tip and the laser's spot at the centre.
void DrawCantilever(QImage& picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Centre);
    painter.setPen(QPen(QColor(30, 32, 38, 150), 3));
    painter.setBrush(QColor(72, 78, 90));
    painter.drawPolygon(QPolygonF({{-42, -Centre.y() - 3}, {42, -Centre.y() - 3}, {42, -55}, {0, 0}, {-42, -55}}));

    QRadialGradient spot({0, -62}, 30);
    spot.setStops({{0, QColor(255, 225, 215)}, {0.35, QColor(255, 50, 40, 220)}, {1, QColor(255, 0, 0, 0)}});
    painter.fillRect(QRectF(-30, -92, 60, 60), spot);
}

} // namespace

QImage TakePicture(int frame)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = ColorAt({x, y}, frame);
    }
    DrawCantilever(picture);
    return picture;
}

QByteArray PackPicture(const QImage& picture)
{
    // A bitmap file is a packed bitmap behind a header of its own.
    constexpr int fileHeaderSize = 14;
    QBuffer file;
    picture.convertToFormat(QImage::Format_RGB32).save(&file, "BMP");
    return file.data().mid(fileHeaderSize);
}

} // namespace zr::simulator
