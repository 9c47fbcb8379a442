#pragma once

#include "afmclient/parameters/document.h"
#include "platform/widgets/buffered_image.h"

namespace zr::afmclient {

/// The photodiode with the laser's spot on it, and the three switches of the detection system.
/// A switch shows its new state once the instrument has confirmed it.
class TSpotImage : public TGQBufferedImage {
public:
    explicit TSpotImage(TAfmDoc& doc);

protected:
    bool event(QEvent* event) override;

private:
    void imgSpotDrawBuffer(QPainter& painter) const;
    void imgSpotMouseUp(const QMouseEvent* event);
    void DrawTexts(QPainter& painter, QPointF share) const;

    TAfmDoc& FDoc;
};

} // namespace zr::afmclient
