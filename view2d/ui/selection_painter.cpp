/*
 * Draws a model's selections, regions and layer names over a field image. `DrawOverlays` passes
 * each drawn selection to `DrawSelection`, which picks the shape by kind; nodes become pixels in
 * `Pixels`, and regions are filled cell run by cell run. The helpers change pen, brush and hints
 * without putting them back in full, since `DrawOverlays` saves the painter's state and restores
 * it at the end.
 */
#include "view2d/ui/selection_painter.h"

#include "view2d/core/selection_editor.h"

#include <QPainter>

#include <algorithm>

namespace zr::view2d {

namespace {

constexpr double MarkerRadius = 2.5;
constexpr int LabelGap = 3;

// Needs at least one node. A, B, C becomes A, B, C, A, which an open curve then draws as a closed
// one.
QPolygon Closed(QPolygon nodes)
{
    nodes.append(nodes.first());
    return nodes;
}

} // namespace

// The painter, the image and the options are held by reference, so they must outlive this object.
TSelectionPainter::TSelectionPainter(QPainter& painter, const TFieldImage& image, const TViewOptions& options,
                                     int lineWidth)
    : FPainter(painter), FImage(image), FOptions(options), FStripes{.Width = lineWidth}
{}

void TSelectionPainter::DrawOverlays(const TSelectionModel& model)
{
    FPainter.save();
    for (const TDrawnSelection& selection : model.DrawnSelections())
        DrawSelection(selection);
    DrawLayerNames(model);
    FPainter.restore();
}

void TSelectionPainter::DrawSelection(const TDrawnSelection& selection)
{
    using enum TSelectionType;
    const auto& [kind, nodes, regions, active] = selection;
    const QPolygon pixels = Pixels(nodes);
    const QRect area = FImage.DataRect();
    // A line whose ends coincide and a rectangle without width or height match no branch, so not
    // even their markers are drawn. The test is on data coordinates: nodes that differ but share a
    // pixel still count as apart.
    if (kind == Point) {
        DrawMarkers(pixels, active, false);
        DrawLabels(pixels, clWhite);
    } else if (kind == Line && nodes[0] != nodes[1]) {
        DrawPolyline(pixels, false, active);
        DrawLabels(pixels, active ? clWhite : clSilver);
    } else if (kind == Curve) {
        // Two nodes are not closed, as the way back would run over the same line.
        DrawPolyline(pixels, FOptions.ClosedCurve && nodes.size() > 2, active);
        DrawLabels(pixels, clWhite);
    } else if (kind == Rect && nodes[0].x != nodes[1].x && nodes[0].y != nodes[1].y) {
        DrawRect(nodes[0], nodes[1], active);
    } else if (kind == LineX) {
        // Of the node just one coordinate counts here: the line crosses the whole data area.
        DrawStripyLine(FPainter, {area.left(), pixels[0].y()}, {area.right(), pixels[0].y()}, FStripes);
    } else if (kind == LineY) {
        DrawStripyLine(FPainter, {pixels[0].x(), area.top()}, {pixels[0].x(), area.bottom()}, FStripes);
    }
    for (const TRegion& region : regions)
        PaintRegion(region);
}

void TSelectionPainter::DrawPolyline(const QPolygon& nodes, bool closed, bool active)
{
    DrawStripyCurve(FPainter, closed ? Closed(nodes) : nodes, FStripes);
    // Takes the open list, so that the first node is not marked twice and the last marker is that
    // of the last real node.
    DrawMarkers(nodes, active, true);
}

void TSelectionPainter::DrawRect(TDPoint first, TDPoint second, bool active)
{
    const QPolygon corners = Pixels(RectCorners(first, second));
    DrawStripyCurve(FPainter, Closed(corners), FStripes);
    DrawMarkers(corners, active, false);
    // All four corners have markers, but the selection has just two nodes, so the labels are 1 and
    // 2, on two of the corners.
    DrawLabels(QPolygon({corners[0], corners[2]}), active ? clWhite : clSilver);
}

void TSelectionPainter::PaintRegion(const TRegion& region)
{
    // Black valleys would vanish in a mask, which is black too.
    const TColor color = region.High ? clWhite : FImage.IsMasked() ? clBlue : clBlack;
    for (const TLine& line : region.Lines)
        FPainter.fillRect(FImage.CellsToPixels({line.X1, line.Y, line.X2, line.Y}), color.ToQColor());
}

void TSelectionPainter::DrawLayerNames(const TSelectionModel& model)
{
    // From the corner of the samples downwards, where they cover neither the title nor an axis.
    QPoint position = FImage.DataRect().topLeft() + QPoint(1, 1);
    const auto drawName = [&](const TPServiceLayer& layer, TColor ink) {
        DrawText(position, layer.GetSysName(), ink, clWhite);
        position.ry() += FPainter.fontMetrics().height();
    };
    if (model.ActiveLayer())
        drawName(model.ActiveLayer(), clRed);
    // Goes from the last shown layer to the first. The active layer already stands on top in red
    // and is skipped, so as not to be named twice.
    for (auto layer = model.ShownLayers().rbegin(); layer != model.ShownLayers().rend(); ++layer) {
        if (layer->GetField() != model.ActiveLayer())
            drawName(*layer, clBlack);
    }
}

void TSelectionPainter::DrawMarkers(const QPolygon& nodes, bool active, bool markLast)
{
    FPainter.setRenderHint(QPainter::Antialiasing);
    FPainter.setPen(Qt::black);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const TColor fill = !active ? clGray : markLast && i == nodes.size() - 1 ? clLime : clRed;
        FPainter.setBrush(fill.ToQColor());
        // The half pixel moves the centre from the pixel's corner to its middle: a node at 10 is
        // centred on 10.5, and its outline runs from 8 to 13.
        FPainter.drawEllipse(nodes[i] + QPointF(0.5, 0.5), MarkerRadius, MarkerRadius);
    }
    // The state is restored only after all overlays, so smoothing is turned off here for the
    // stripes and boxes that follow.
    FPainter.setRenderHint(QPainter::Antialiasing, false);
}

void TSelectionPainter::DrawLabels(const QPolygon& nodes, TColor color)
{
    if (!FOptions.MarkerLabels)
        return;
    const QFontMetrics metrics = FPainter.fontMetrics();
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QString label = QString::number(i + 1);
        // Centres the label above its node. For a label 12 wide and 10 high at node (50, 40) the
        // box starts at (50 - 6, 40 - 13) = (44, 27) and ends 3 pixels above the node.
        DrawText(nodes[i] - QPoint(metrics.horizontalAdvance(label) / 2, metrics.height() + LabelGap), label, color,
                 clBlack);
    }
}

void TSelectionPainter::DrawText(QPoint topLeft, const QString& text, TColor ink, TColor paper)
{
    const QRect box(topLeft, FPainter.fontMetrics().size(Qt::TextSingleLine, text));
    FPainter.fillRect(box, paper.ToQColor());
    FPainter.setPen(ink.ToQColor());
    FPainter.drawText(box, Qt::AlignCenter, text);
}

QPolygon TSelectionPainter::Pixels(std::span<const TDPoint> nodes) const
{
    // A stored node may lie anywhere, and a dashed line costs time by its length.
    constexpr int Reach = 1 << 15;
    QPolygon pixels;
    for (const TDPoint& node : nodes) {
        const QPoint pixel = FImage.DataToPixel(node);
        // Each axis is limited by itself: x = 100000 becomes 32768, while y = 200 stays. No node
        // is dropped, so the callers can index the result as they do the nodes.
        pixels << QPoint(std::clamp(pixel.x(), -Reach, Reach), std::clamp(pixel.y(), -Reach, Reach));
    }
    return pixels;
}

} // namespace zr::view2d
