#pragma once

#include "platform/widgets/stripy_line.h"
#include "view2d/core/selection_model.h"
#include "view2d/ui/field_image.h"

namespace zr::view2d {

/// Draws selections over an image, for the time of one paint.
class TSelectionPainter {
public:
    TSelectionPainter(QPainter& painter, const TFieldImage& image, const TViewOptions& options, int lineWidth);

    /// The view's own selection, or the shown service layers with their names.
    void DrawOverlays(const TSelectionModel& model);

private:
    void DrawSelection(const TDrawnSelection& selection);
    void DrawPolyline(const QPolygon& nodes, bool closed, bool active);
    void DrawRect(TDPoint first, TDPoint second, bool active);
    void PaintRegion(const TRegion& region);
    void DrawLayerNames(const TSelectionModel& model);

    void DrawMarkers(const QPolygon& nodes, bool active, bool markLast);
    void DrawLabels(const QPolygon& nodes, TColor color);
    void DrawText(QPoint topLeft, const QString& text, TColor ink, TColor paper);
    QPolygon Pixels(std::span<const TDPoint> nodes) const;

    QPainter& FPainter;
    const TFieldImage& FImage;
    const TViewOptions& FOptions;
    TStripes FStripes;
};

} // namespace zr::view2d
