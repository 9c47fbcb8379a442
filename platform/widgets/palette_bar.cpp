/*
 * Draws a vertical colour ramp in a bar of fixed width between the axes of its base class.
 * `GraphRect` places the bar, centred across and, after `AlignWith`, level with the neighbour's
 * plot area; `DrawGraph` fills it with colours from the hook or with greys. The size hints rest on
 * `NeededWidth`.
 */
#include "platform/widgets/palette_bar.h"

#include "platform/system/numbers.h"

#include <QPainter>

#include <algorithm>

namespace zr {

namespace {

constexpr int BarWidth = 14;

TColor Grey(double position)
{
    const int level = TruncToIndex(255 * position, 0, 255);
    return {level, level, level};
}

} // namespace

TGQPaletteBar::TGQPaletteBar(QWidget* parent, TAxisSide side) : TGQAxisImage(parent), FSide(side)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    LeftAxis().SetVisible(side == TAxisSide::Left);
    RightAxis().SetVisible(side != TAxisSide::Left);
    for (TGQAxis* end : {&TopAxis(), &BottomAxis()}) {
        end->SetVisible(true);
        end->SetScaleVisible(false);
    }
}

void TGQPaletteBar::AlignWith(const TGQAxisImage& image)
{
    // The pointer becomes null when the neighbour is destroyed, and `GraphRect` then falls back to
    // the bar's own layout.
    FNeighbor = &image;
    connect(&image, &TGQAxisImage::LayoutChanged, this, &TGQPaletteBar::Redraw);
    Redraw();
}

QRect TGQPaletteBar::GraphRect() const
{
    QRect bar = TGQAxisImage::GraphRect();
    const int spare = std::max(bar.width() - BarWidth, 0);
    // Centres the bar: a width of 21 leaves 7 spare, so 3 go on the left and 4 on the right. A
    // plot narrower than the bar is kept whole.
    bar.adjust(spare / 2, 0, spare / 2 - spare, 0);
    if (FNeighbor) {
        const QMargins around = FNeighbor->Surround();
        bar.setTop(around.top());
        // Follows `setTop`, which moves the upper edge alone. With a height of 200 and margins of
        // 10 and 30 the bar starts at 10 and is 160 high.
        bar.setHeight(std::max(height() - around.top() - around.bottom(), 1));
    }
    return bar;
}

QSize TGQPaletteBar::sizeHint() const
{
    return {NeededWidth(), TGQAxisImage::sizeHint().height()};
}

QSize TGQPaletteBar::minimumSizeHint() const
{
    return {NeededWidth(), TGQAxisImage::minimumSizeHint().height()};
}

int TGQPaletteBar::NeededWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    const int content = std::max(
        {BarWidth, metrics.horizontalAdvance(TopAxis().Title()), metrics.horizontalAdvance(BottomAxis().Title())});
    return Surround().left() + content + Surround().right();
}

void TGQPaletteBar::DrawGraph(QPainter& painter, const QRect& plot)
{
    // One row for each device pixel keeps the ramp fine on dense screens. At least two are needed,
    // as the position is divided by `rows - 1`.
    const int rows = std::max(RoundToInt(plot.height() * painter.device()->devicePixelRatioF()), 2);
    QImage ramp(1, rows, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) {
        // Row 0 is the top, at position 1; five rows give 1, 0.75, 0.5, 0.25 and 0.
        const double position = 1 - row / (rows - 1.0);
        ramp.setPixel(0, row, (OnGetBarColor ? OnGetBarColor(position) : Grey(position)).ToRgb());
    }
    painter.drawImage(plot, ramp);
}

} // namespace zr
