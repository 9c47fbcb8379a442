#pragma once

#include "afmclient/parameters/document.h"
#include "platform/widgets/area_selectors.h"
#include "platform/widgets/buffered_image.h"
#include "platform/widgets/named.h"

namespace zr::afmclient {

enum class TAreaKind { Point, Line, Matrix };

/// The scanner's whole range; empty until the instrument has announced it.
TAreaRect ScannerRange(const TAfmDoc& doc);

/// A part of the scanner's range, with the point, the line or the rectangle to measure.
class TAreaPicture : public TGQBufferedImage {
public:
    explicit TAreaPicture(const TAfmDoc& doc);

    /// Which selector shows and takes the mouse.
    TAreaKind Kind() const { return FKind; }
    void SetKind(TAreaKind kind);

    /// The part that shows. Setting it moves the figures into it.
    const TAreaRect& Range() const { return selAreaRect->Range(); }
    void SetRange(const TAreaRect& range);

    /// Lays a measured picture over `place`, under the figures. A null picture changes nothing.
    void SetBackground(const QImage& picture, const TAreaRect& place);

    TGQPointSelector* const selAreaPoint = Named<TGQPointSelector>("selAreaPoint", this);
    TGQLineSelector* const selAreaLine = Named<TGQLineSelector>("selAreaLine", this);
    TGQRectSelector* const selAreaRect = Named<TGQRectSelector>("selAreaRect", this);

private:
    /// By `TAreaKind`.
    std::array<TGQAreaSelector*, 3> Selectors() const { return {selAreaPoint, selAreaLine, selAreaRect}; }
    const TGQAreaSelector& Selector() const { return *Selectors()[static_cast<std::size_t>(FKind)]; }

    void imgAreaDrawBuffer(QPainter& painter) const;
    void DrawCutOff(QPainter& painter) const;

    const TAfmDoc& FDoc;
    TAreaKind FKind = TAreaKind::Matrix;
    QImage FBackground;
    TAreaRect FBackgroundRect;
};

} // namespace zr::afmclient
