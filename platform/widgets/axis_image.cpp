/*
 * Lays out a plot area between four axes, paints it in layers and offers mouse events to the
 * selectors before the base class. The layout is cached in two stages: `Surround` depends on the
 * axes and margins alone, and `GraphRect` fits it to the current widget size. `InvalidateLayout`
 * drops both, and drawing, conversion and the mouse all take the area from `GraphRect`.
 */
#include "platform/widgets/axis_image.h"

#include "platform/system/numbers.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace zr {

TGQAxisImage::TGQAxisImage(QWidget* parent) : TGQBufferedImage(parent)
{
    FRightAxis.SetVisible(false);
    FTopAxis.SetVisible(false);
    for (TGQAxis* axis : Axes()) {
        // The font is set before connecting, as the visibility is above, so construction does not
        // run `InvalidateLayout`.
        axis->SetFont(font());
        connect(axis, &TGQAxis::Changed, this, &TGQAxisImage::InvalidateLayout);
    }
    connect(&FSelectors, &TGQGraphSelectors::Changed, this, &TGQAxisImage::Redraw);
}

void TGQAxisImage::SetColor(TColor color)
{
    constexpr int DarkestForBlackInk = 110;
    // A grey background of 100 gets white ink, one of 128 black.
    for (TGQAxis* axis : Axes())
        axis->SetColor(qGray(color.ToRgb()) < DarkestForBlackInk ? clWhite : clBlack);
    TGQBufferedImage::SetColor(color);
}

void TGQAxisImage::SetMargins(const QMargins& margins)
{
    FMargins = margins;
    InvalidateLayout();
}

QMargins TGQAxisImage::Surround() const
{
    if (!FSurround) {
        // A longer axis has finer labels with more digits; there is room for those of any usual length.
        QMargins room(1, 1, 1, 1);
        for (const int length : {64, 256, 1024}) {
            for (const TGQAxis* axis : Axes())
                room = room | axis->Margins(QRect(0, 0, length, length));
        }
        // The sum is cached, so an override of `Margins` must have `InvalidateLayout` called when
        // its answer changes.
        FSurround = room + Margins();
    }
    return *FSurround;
}

QRect TGQAxisImage::GraphRect() const
{
    if (FLaidOutFor != size()) {
        QRect plot = rect() - Surround();
        plot.setSize(plot.size().expandedTo({1, 1}));
        // Labels that overhang an end are moved inside when drawn, so only the axes' thickness can be lacking.
        const QMargins needed(FLeftAxis.Thickness(plot), FTopAxis.Thickness(plot), FRightAxis.Thickness(plot),
                              FBottomAxis.Thickness(plot));
        // The free strips give way first: with a surround of 40 on the left, 4 of them free, a
        // thickness of 38 changes nothing, and one of 43 takes 3 pixels from the plot.
        FGraphRect = rect() - (Surround() | needed);
        FGraphRect.setSize(FGraphRect.size().expandedTo({1, 1}));
        FLaidOutFor = size();
    }
    return FGraphRect;
}

std::optional<QPoint> TGQAxisImage::ValueToGraphPoint(TDPoint value) const
{
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        return std::nullopt;
    const QRect plot = GraphRect();
    const QPoint pixel(RoundToInt(FBottomAxis.ValueToPixel(value.x, plot)),
                       RoundToInt(FLeftAxis.ValueToPixel(value.y, plot)));
    return plot.contains(pixel) ? std::optional(pixel) : std::nullopt;
}

QSize TGQAxisImage::sizeHint() const
{
    return QSize(200, 200).grownBy(Surround());
}

QSize TGQAxisImage::minimumSizeHint() const
{
    return QSize(5, 5).grownBy(Surround());
}

void TGQAxisImage::DrawGraph(QPainter&, const QRect&) {}

void TGQAxisImage::InvalidateLayout()
{
    // Both caches must go before the calls below, since layouts and handlers of `LayoutChanged`
    // may ask for the new sizes at once.
    FSurround.reset();
    FLaidOutFor.reset();
    updateGeometry();
    Redraw();
    emit LayoutChanged();
}

void TGQAxisImage::Draw(QPainter& painter)
{
    TGQBufferedImage::Draw(painter);
    const QRect plot = GraphRect();

    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    DrawGraph(painter, plot);
    for (const TGQAxis* axis : Axes())
        axis->DrawGrid(painter, plot);
    RunHook(OnDrawGraph, painter);
    // This also lifts the clip; frame, ticks and labels lie outside the plot area and would be cut
    // off.
    painter.restore();

    // The frame comes first, so an axis with a colour of its own covers it on its side.
    DrawPlotFrame(painter, plot, InkColor());
    for (const TGQAxis* axis : Axes())
        axis->Draw(painter, plot, rect());
    FSelectors.Draw(painter, plot);
}

void TGQAxisImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // This replaces a font that was set on a single axis. An axis whose font really changes
        // brings about the new layout through `Changed`.
        for (TGQAxis* axis : Axes())
            axis->SetFont(font());
    }
    TGQBufferedImage::changeEvent(event);
}

void TGQAxisImage::mousePressEvent(QMouseEvent* event)
{
    if (!FSelectors.MousePress(*event, GraphRect()))
        TGQBufferedImage::mousePressEvent(event);
}

void TGQAxisImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!FSelectors.MouseMove(*event, GraphRect()))
        TGQBufferedImage::mouseMoveEvent(event);
}

void TGQAxisImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!FSelectors.MouseRelease(*event))
        TGQBufferedImage::mouseReleaseEvent(event);
}

} // namespace zr
