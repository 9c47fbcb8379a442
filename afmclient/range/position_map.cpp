#include "afmclient/range/position_map.h"

#include "platform/system/numbers.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace zr::afmclient {

namespace {

constexpr int MapSize = 104;
constexpr int CrossArm = 4;
constexpr int Reach = 3;

void DrawCross(QPainter& painter, QPoint at, const QColor& color)
{
    painter.fillRect(at.x() - CrossArm, at.y() - 1, 2 * CrossArm, 2, color);
    painter.fillRect(at.x() - 1, at.y() - CrossArm, 2, 2 * CrossArm, color);
}

} // namespace

TPositionMap::TPositionMap(TProcDrive& drive) : FDrive(drive)
{
    setFixedSize(MapSize, MapSize);
    setToolTip("Press left button to drag stored position. Press right button to delete it.");
    TGQBufferedImage::SetColor(clBtnFace);
    OnDrawBuffer = [this](QPainter& painter) { imgDrvMapDrawBuffer(painter); };
    connect(this, &TGQImage::MouseDown, this, &TPositionMap::imgDrvMapMouseDown);
    connect(this, &TGQImage::MouseMove, this, &TPositionMap::imgDrvMapMouseMove);
    connect(this, &TGQImage::MouseUp, this, &TPositionMap::imgDrvMapMouseUp);
    connect(&drive, &TProcDrive::PositionsChanged, this, &TPositionMap::OnPositions);
    OnPositions();
}

/// The scale changes only here, so that the map holds still under a drag.
void TPositionMap::OnPositions()
{
    FPositions = FDrive.Positions();
    FDragIndex.reset();
    double extent = std::max(std::abs(FDrive.Current().x), std::abs(FDrive.Current().y));
    for (const auto [x, y] : FPositions)
        extent = std::max({extent, std::abs(x), std::abs(y)});
    FMapScale = std::isnormal(extent) ? (Centre().x() - CrossArm - 1) / extent : 0;
    Redraw();
}

QPoint TPositionMap::PixelOf(TDPoint position) const
{
    return Centre() + QPoint(RoundToInt(position.x * FMapScale), -RoundToInt(position.y * FMapScale));
}

std::optional<int> TPositionMap::PositionAt(QPoint pixel) const
{
    for (int index = 0; index < std::ssize(FPositions) && !FDrive.IsRunning(); ++index) {
        const QPoint offset = PixelOf(FPositions[index]) - pixel;
        if (std::abs(offset.x()) <= Reach && std::abs(offset.y()) <= Reach)
            return index;
    }
    return std::nullopt;
}

void TPositionMap::imgDrvMapDrawBuffer(QPainter& painter) const
{
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawCross(painter, Centre(), Qt::black);

    painter.setFont(QFont("Tahoma", 7));
    painter.setPen(Qt::black);
    for (int number = 1; const TDPoint position : FPositions) {
        const QPoint at = PixelOf(position);
        DrawCross(painter, at, Qt::blue);

        // Above and to the right, unless the map ends there.
        const QString text = QString::number(number++);
        const QSize size = painter.fontMetrics().size(0, text);
        const int x = at.x() + Reach + size.width() < width() ? at.x() + Reach : at.x() - Reach - size.width();
        const int y = at.y() >= size.height() ? at.y() - size.height() : at.y();
        painter.drawText(QRect(QPoint(x, y), size), text);
    }
    DrawCross(painter, PixelOf(FDrive.Current()), Qt::red);
}

void TPositionMap::imgDrvMapMouseDown(QMouseEvent* event)
{
    const std::optional<int> index = PositionAt(event->pos());
    if (event->button() == Qt::LeftButton) {
        FDragIndex = index;
    } else if (event->button() == Qt::RightButton && index) {
        std::vector<TDPoint> others = FPositions;
        others.erase(others.begin() + *index);
        FDrive.SendPositions(others, FDrive.Current());
    }
}

void TPositionMap::imgDrvMapMouseMove(QMouseEvent* event)
{
    if (!FDragIndex || !event->buttons().testFlag(Qt::LeftButton)) {
        setCursor(PositionAt(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } else if (FMapScale != 0) {
        const QPoint offset = event->pos() - Centre();
        FPositions[*FDragIndex] = {offset.x() / FMapScale, -offset.y() / FMapScale};
        Redraw();
    }
}

void TPositionMap::imgDrvMapMouseUp()
{
    if (std::exchange(FDragIndex, std::nullopt))
        FDrive.SendPositions(FPositions, FDrive.Current());
}

} // namespace zr::afmclient
