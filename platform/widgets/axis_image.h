#pragma once

#include "platform/widgets/axis.h"
#include "platform/widgets/buffered_image.h"
#include "platform/widgets/graph_selector.h"

#include <array>
#include <optional>

namespace zr {

/// A framed plot area with an axis on each side, for its owner to draw in. All pixels are the widget's logical
/// ones. A change of an axis or a selector redraws the image by itself.
///
/// From the bottom up: background, grids, `OnDrawGraph`, frame and axes, selectors, `OnDrawBuffer`.
/// The mouse signals leave out what a selector took.
class TGQAxisImage : public TGQBufferedImage {
    Q_OBJECT

public:
    /// The left and bottom axes are visible.
    explicit TGQAxisImage(QWidget* parent = nullptr);

    TGQAxis& LeftAxis() { return FLeftAxis; }
    TGQAxis& RightAxis() { return FRightAxis; }
    TGQAxis& TopAxis() { return FTopAxis; }
    TGQAxis& BottomAxis() { return FBottomAxis; }
    const TGQAxis& LeftAxis() const { return FLeftAxis; }
    const TGQAxis& RightAxis() const { return FRightAxis; }
    const TGQAxis& TopAxis() const { return FTopAxis; }
    const TGQAxis& BottomAxis() const { return FBottomAxis; }

    /// The lines that the user drags: `Selectors().Add(LeftAxis(), clMaroon)` makes a level one.
    TGQGraphSelectors& Selectors() { return FSelectors; }

    /// Draws the content of the plot area, to which the painter is clipped. Its origin stays the widget's.
    TDrawHook OnDrawGraph;

    /// Also turns axes and texts black or white, whichever reads better on `color`.
    void SetColor(TColor color) override;

    /// The free strips along the widget's edges, outside the axes; 4 pixels each at first.
    void SetMargins(const QMargins& margins);

    /// The plot area, inside the frame.
    virtual QRect GraphRect() const;

    /// The room all around the plot area. It follows the axes' ranges and titles but not the widget's size, so a
    /// widget of `size.grownBy(Surround())` has a plot area of `size`. (Only a plot area far beyond 1000 pixels
    /// can lose a few to longer labels.)
    QMargins Surround() const;

    /// The pixel of a point on the bottom and left axes; nothing when that lies outside the plot area.
    std::optional<QPoint> ValueToGraphPoint(TDPoint value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// `Surround` may have changed.
    void LayoutChanged();

protected:
    /// The strips that the axes leave alone.
    virtual QMargins Margins() const { return FMargins; }
    /// A derived class's own content of the plot area, under the grids.
    virtual void DrawGraph(QPainter& painter, const QRect& plot);
    void InvalidateLayout();
    TColor InkColor() const { return FLeftAxis.Color(); }

    void Draw(QPainter& painter) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<const TGQAxis*, 4> Axes() const { return {&FLeftAxis, &FRightAxis, &FTopAxis, &FBottomAxis}; }
    std::array<TGQAxis*, 4> Axes() { return {&FLeftAxis, &FRightAxis, &FTopAxis, &FBottomAxis}; }

    TGQAxis FLeftAxis{TAxisSide::Left};
    TGQAxis FRightAxis{TAxisSide::Right};
    TGQAxis FTopAxis{TAxisSide::Top};
    TGQAxis FBottomAxis{TAxisSide::Bottom};
    TGQGraphSelectors FSelectors{*this};
    QMargins FMargins{4, 4, 4, 4};

    mutable std::optional<QMargins> FSurround;
    mutable QRect FGraphRect;
    mutable std::optional<QSize> FLaidOutFor; ///< the widget size for which `FGraphRect` holds
};

} // namespace zr
