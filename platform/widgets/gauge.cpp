/*
 * Paints an upright bar from four marks kept in one array. The setters only store and ask for a
 * repaint; scaling and the choice of colours happen in the paint event, from the marks as they
 * then stand.
 */
#include "platform/widgets/gauge.h"

#include "platform/system/numbers.h"

#include <QPainter>

#include <cmath>

namespace zr {

TGQGauge::TGQGauge(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void TGQGauge::SetMark(TMark mark, double value)
{
    FMarks[mark] = value;
    update();
}

void TGQGauge::SetColors(const TColors& colors)
{
    FColors = colors;
    update();
}

void TGQGauge::paintEvent(QPaintEvent*)
{
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    painter.fillRect(rect(), palette().dark());
    painter.fillRect(inner, FColors.Background.ToQColor());

    const double span = FMarks[UpperLimit] - FMarks[LowerLimit];
    // Equal limits would divide by zero below; only the border and background are shown then.
    if (span == 0)
        return;
    // The pixel row of a mark: with limits 0 and 100 and a widget 100 high, the inner height is
    // 98, so 50 lies 49 rows above the bottom edge.
    const auto rowOf = [&](TMark mark) {
        const double share = (FMarks[mark] - FMarks[LowerLimit]) / span;
        return inner.bottom() + 1 - RoundToIndex(share * inner.height(), 0, inner.height());
    };
    painter.setClipRect(inner);
    // Without a reference level the mark is NaN, the comparison is false and the bar keeps its
    // normal colour.
    const TColor bar = FMarks[Value] < FMarks[Reference] ? FColors.ColorDown : FColors.Bar;
    // The bar gets the full inner height from the value's row down; the clip cuts off what hangs
    // below.
    painter.fillRect(QRect(inner.left() + 2, rowOf(Value), inner.width() - 4, inner.height()), bar.ToQColor());
    if (std::isfinite(FMarks[Reference]))
        painter.fillRect(QRect(inner.left(), rowOf(Reference) - 1, inner.width(), 2), FColors.ColorZero.ToQColor());
}

} // namespace zr
