#pragma once

#include "platform/widgets/axis_image.h"

#include <QPointer>

namespace zr {

/// An upright colour scale. It asks for just the width that its bar and labels need.
///
/// For a bare bar with a number above and below it, hide `Axis` and give `TopAxis` and `BottomAxis` titles.
/// A bar that is never shown is drawn by `resize(sizeHint().width(), height)` and `SaveToBitmap`.
class TGQPaletteBar : public TGQAxisImage {
    Q_OBJECT

public:
    /// The scale stands on `side`, which is left or right.
    explicit TGQPaletteBar(QWidget* parent = nullptr, TAxisSide side = TAxisSide::Right);

    /// The colour at a position from 0 (bottom) to 1 (top); without the hook, black to white.
    /// Call `Redraw` when it would answer differently.
    std::function<TColor(double position)> OnGetBarColor;

    /// The scale, which takes the range and the title ("Z, nm").
    TGQAxis& Axis() { return FSide == TAxisSide::Left ? LeftAxis() : RightAxis(); }

    /// Keeps the bar level with the plot area of `image`, which stands beside it and is as high.
    void AlignWith(const TGQAxisImage& image);

    QRect GraphRect() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void DrawGraph(QPainter& painter, const QRect& plot) override;

private:
    int NeededWidth() const;

    TAxisSide FSide;
    QPointer<const TGQAxisImage> FNeighbor;
};

} // namespace zr
