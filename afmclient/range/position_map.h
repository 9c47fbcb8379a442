#pragma once

#include "afmclient/processes/drive_process.h"
#include "platform/widgets/buffered_image.h"

namespace zr::afmclient {

/// The stored positions of the XY drive and the present one, around the origin and scaled to fit; y grows upwards.
/// The left button drags a stored position and the right one deletes it.
class TPositionMap : public TGQBufferedImage {
public:
    explicit TPositionMap(TProcDrive& drive);

private:
    void OnPositions();
    QPoint Centre() const { return {width() / 2, height() / 2}; }
    QPoint PixelOf(TDPoint position) const;
    std::optional<int> PositionAt(QPoint pixel) const;

    void imgDrvMapDrawBuffer(QPainter& painter) const;
    void imgDrvMapMouseDown(QMouseEvent* event);
    void imgDrvMapMouseMove(QMouseEvent* event);
    void imgDrvMapMouseUp();

    TProcDrive& FDrive;
    /// The reported ones, but for the one that is being dragged.
    std::vector<TDPoint> FPositions;
    /// Pixels per µm; 0 while everything is at the origin.
    double FMapScale = 0;
    std::optional<int> FDragIndex;
};

} // namespace zr::afmclient
