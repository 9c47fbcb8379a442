/*
 * Converts between values and pixels along one side of a plot area, picks round ticks, measures
 * the room they take and paints them. Both conversions rest on the start and length from `Span`;
 * measuring and drawing rest on `Ticks`, which works everything out anew from the area it is
 * given. Measuring, drawing and converting therefore agree only when they get the same area.
 * `FitPlotArea` goes the other way and searches for an area whose margins suit its axes.
 */
#include "platform/widgets/axis.h"

#include "platform/system/numbers.h"
#include "platform/widgets/title_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

// Distances from the plot area, in pixels. The axis line is the first pixel of every tick.
constexpr int SmallTickLength = 3;
constexpr int TickLength = 5;
constexpr int TitleGap = 2;

constexpr int LabelDistance(bool vertical)
{
    return TickLength + (vertical ? 3 : 1);
}

int WidestLabel(const std::vector<TAxisTick>& ticks, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const TAxisTick& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.Label));
    return widest;
}

std::ptrdiff_t LabelCount(const std::vector<TAxisTick>& ticks)
{
    return std::ranges::count_if(ticks, [](const TAxisTick& tick) { return !tick.Label.isEmpty(); });
}

} // namespace

// `IsVertical` reads `FSide`, which must stay declared before `FLabelSpacing` so that it is
// initialised first.
TGQAxis::TGQAxis(TAxisSide side) : FSide(side), FLabelSpacing(IsVertical() ? 40 : 60) {}

void TGQAxis::SetRange(double minimum, double maximum)
{
    // NaN differs from itself, so a plain comparison would emit `Changed` each time the same NaN
    // range is set again.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (same(minimum, FMinimum) && same(maximum, FMaximum))
        return;
    FMinimum = minimum;
    FMaximum = maximum;
    emit Changed();
}

double TGQAxis::ValueToPixel(double value, const QRect& plot) const
{
    // An empty range would divide by zero; one half puts its value in the middle. Without cells,
    // in an area 101 pixels wide from column 10, the value 0.25 of the range 0 to 1 lands at 10 +
    // 0.25 * 100 = 35.
    double share = HasExtent(FMinimum, FMaximum) ? (value - FMinimum) / (FMaximum - FMinimum) : 0.5;
    if (FReversed)
        share = 1 - share;
    const auto [start, length] = Span(plot);
    return IsVertical() ? start - share * length : start + share * length;
}

double TGQAxis::PixelToValue(double pixel, const QRect& plot) const
{
    const auto [start, length] = Span(plot);
    // With a single cell the length is 0, since its centre is both ends; every pixel then gives
    // the middle of the range.
    const double share = length > 0 ? (IsVertical() ? start - pixel : pixel - start) / length : 0.5;
    return std::lerp(FMinimum, FMaximum, FReversed ? 1 - share : share);
}

std::vector<TAxisTick> TGQAxis::Ticks(const QRect& plot) const
{
    // Testing the difference also catches two finite ends so far apart that subtracting them
    // overflows.
    if (!std::isfinite(FMaximum - FMinimum))
        return {};
    if (!HasExtent(FMinimum, FMaximum))
        return {{FMinimum, LoneTickLabel(FMinimum)}};

    const auto [low, high] = std::minmax(FMinimum, FMaximum);
    const double perPixel = (high - low) / std::max(Span(plot).second, 1.0);
    const int gap = IsVertical() ? 1 : QFontMetrics(FFont).height() * 2 / 3;

    // From the finest step up, until the labels have room and are as sparse as wanted. Round steps are up to 2.5
    // times apart, so three quarters of the spacing will do. Two crowded labels say more than one alone.
    std::vector<TAxisTick> best;
    // The first step spans at least 10 pixels. With the initial spacing, a step is wide enough
    // from 0.75 * 60 = 45 pixels on a horizontal axis and from 0.75 * 40 = 30 on a vertical one.
    for (double step = RoundStepUp(perPixel * 10);; step = RoundStepUp(step * 1.5)) {
        std::vector<TAxisTick> ticks = MakeTicks(low, high, step);
        // This step is too coarse, so the last set whose labels had room is used, though it is
        // denser than wanted.
        if (LabelCount(ticks) < 2)
            return best.empty() ? ticks : best;
        if (step / perPixel < LabelExtent(ticks) + gap)
            continue;
        if (step / perPixel >= 0.75 * FLabelSpacing)
            return ticks;
        best = std::move(ticks);
    }
}

int TGQAxis::Thickness(const QRect& plot) const
{
    if (!FVisible)
        return 0;
    return ScaleThickness(plot) + (FTitle.isEmpty() ? 0 : TitleGap + QFontMetrics(FFont).height());
}

QMargins TGQAxis::Margins(const QRect& plot) const
{
    // A label is centred on its tick, so at an end half of it sticks out, rounded up: 13 pixels
    // for a width of 25. The widest label is assumed to be there.
    const int overhang = FVisible && FScaleVisible ? (LabelExtent(Ticks(plot)) + 1) / 2 : 0;
    const auto on = [&](TAxisSide side) { return side == FSide ? Thickness(plot) : 0; };
    if (IsVertical())
        return {on(TAxisSide::Left), overhang, on(TAxisSide::Right), overhang};
    return {overhang, on(TAxisSide::Top), overhang, on(TAxisSide::Bottom)};
}

void TGQAxis::Draw(QPainter& painter, const QRect& plot, const QRect& bounds) const
{
    if (!FVisible)
        return;
    painter.save();
    painter.setFont(FFont);
    painter.setPen(FColor.ToQColor());
    if (FScaleVisible)
        DrawScale(painter, plot, bounds);

    // A title longer than the plot area may use the room beside it.
    const QFontMetrics metrics(FFont);
    QRect box = Band(plot, ScaleThickness(plot) + TitleGap, metrics.height());
    // Half of what is lacking goes to each end, plus one pixel: a title of 121 pixels along a
    // length of 100 gets 21 / 2 + 1 = 11 more at both, as far as `bounds` allows.
    const int excess = std::max(0, metrics.horizontalAdvance(FTitle) - Length(plot)) / 2 + 1;
    if (IsVertical()) {
        box.setTop(std::max(bounds.top(), box.top() - excess));
        box.setBottom(std::min(bounds.bottom(), box.bottom() + excess));
    } else {
        box.setLeft(std::max(bounds.left(), box.left() - excess));
        box.setRight(std::min(bounds.right(), box.right() + excess));
    }
    DrawTitleText(painter, box, FTitle, FSide == TAxisSide::Left ? 90 : FSide == TAxisSide::Right ? 270 : 0);
    painter.restore();
}

void TGQAxis::DrawGrid(QPainter& painter, const QRect& plot) const
{
    if (!FVisible || !FGridVisible)
        return;
    const QPen pen(QColor(0xB0, 0xB0, 0xB0), 1, Qt::DotLine);
    // Ticks at the two ends get no line; without cells it would run along the area's edge. The
    // lone tick of an empty range equals the minimum and gets none either.
    for (const TAxisTick& tick : Ticks(plot))
        if (!tick.Label.isEmpty() && tick.Value != FMinimum && tick.Value != FMaximum)
            DrawLineAt(painter, plot, tick.Value, pen);
}

void TGQAxis::DrawLineAt(QPainter& painter, const QRect& plot, double value, const QPen& pen) const
{
    const QRectF area(plot);
    // The middle of the pixel: with antialiasing, a line one pixel wide centred on 35.5 fills
    // pixel 35 instead of blurring over two.
    const double middle = std::round(ValueToPixel(value, plot)) + 0.5;
    const QLineF line = IsVertical() ? QLineF(area.left(), middle, area.right(), middle)
                                     : QLineF(middle, area.top(), middle, area.bottom());
    if (!std::isfinite(middle) || !area.contains(line.center()))
        return;
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(flat);
    painter.drawLine(line);
    painter.restore();
}

/// The pixels from the minimum to the maximum.
int TGQAxis::Length(const QRect& plot) const
{
    return std::max(1, (IsVertical() ? plot.height() : plot.width()) - 1);
}

// Pixel p covers p to p + 1, so the centre of a cell that runs from a to b lies in pixel (a + b) / 2 - 0.5.
std::pair<double, double> TGQAxis::Span(const QRect& plot) const
{
    if (FCellCount == 0)
        return {IsVertical() ? plot.bottom() : plot.left(), Length(plot)};
    const int extent = IsVertical() ? plot.height() : plot.width();
    // For 4 cells in 100 pixels from column 0, half a cell is 12.5. The minimum lies at -0.5 +
    // 12.5 = 12 and the maximum 75 further on, at 87.
    const double halfCell = 0.5 * extent / FCellCount;
    const double length = extent - 2 * halfCell;
    return {IsVertical() ? plot.bottom() + 0.5 - halfCell : plot.left() - 0.5 + halfCell, length};
}

int TGQAxis::ScaleThickness(const QRect& plot) const
{
    if (!FScaleVisible)
        return 0;
    return LabelDistance(IsVertical())
           + (IsVertical() ? WidestLabel(Ticks(plot), FFont) : QFontMetrics(FFont).height());
}

/// What a label takes along the axis.
int TGQAxis::LabelExtent(const std::vector<TAxisTick>& ticks) const
{
    return IsVertical() ? QFontMetrics(FFont).height() : WidestLabel(ticks, FFont);
}

/// The strip along the axis' side of `plot` that begins `distance` pixels outside it.
QRect TGQAxis::Band(const QRect& plot, int distance, int depth) const
{
    if (IsVertical()) {
        const int left = FSide == TAxisSide::Left ? plot.left() - distance - depth : plot.right() + 1 + distance;
        return {left, plot.top(), depth, plot.height()};
    }
    const int top = FSide == TAxisSide::Top ? plot.top() - distance - depth : plot.bottom() + 1 + distance;
    return {plot.left(), top, plot.width(), depth};
}

// Lines are filled rectangles, which stay sharp and in place at every device pixel ratio.
void TGQAxis::DrawScale(QPainter& painter, const QRect& plot, const QRect& bounds) const
{
    const bool vertical = IsVertical();
    const QColor color = FColor.ToQColor();
    const QFontMetrics metrics(FFont);
    // One pixel longer at both ends, so that the line reaches the corners of the frame from
    // `DrawPlotFrame`.
    painter.fillRect(Band(plot, 0, 1) + (vertical ? QMargins(0, 1, 0, 1) : QMargins(1, 0, 1, 0)), color);

    QRect previous;
    for (const TAxisTick& tick : Ticks(plot)) {
        const int pixel = RoundToInt(ValueToPixel(tick.Value, plot));
        // A slice of the area, one pixel thick, at the tick. `Band` then places tick and label
        // beside it on the axis' side.
        const QRect foot =
            vertical ? QRect(plot.left(), pixel, plot.width(), 1) : QRect(pixel, plot.top(), 1, plot.height());
        painter.fillRect(Band(foot, 0, tick.Label.isEmpty() ? SmallTickLength : TickLength), color);
        if (tick.Label.isEmpty())
            continue;

        const QSize size(metrics.horizontalAdvance(tick.Label), metrics.height());
        QRect box = Band(foot, LabelDistance(vertical), vertical ? size.width() : size.height());
        box.setSize(size);
        if (vertical)
            box.moveTop(
                std::max(bounds.top(), std::min(pixel - size.height() / 2, bounds.bottom() + 1 - size.height())));
        else
            box.moveLeft(
                std::max(bounds.left(), std::min(pixel - size.width() / 2, bounds.right() + 1 - size.width())));
        // A label moved inside `bounds` can run into the one drawn before it. It is then left out,
        // but its tick stays.
        if (box.intersects(previous))
            continue;
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, tick.Label);
        previous = box;
    }
}

QRect FitPlotArea(const QRect& bounds, std::initializer_list<const TGQAxis*> axes)
{
    // The labels depend on the area and the area on the labels. Margins only grow, so this settles.
    QMargins margins(1, 1, 1, 1);
    for (;;) {
        QRect plot = bounds - margins;
        plot.setSize(plot.size().expandedTo({1, 1}));
        // `|` keeps the larger of each margin, so axes on the same side share their room instead
        // of adding it up.
        QMargins needed = margins;
        for (const TGQAxis* axis : axes)
            needed = needed | axis->Margins(plot);
        if (needed == margins)
            return plot;
        margins = needed;
    }
}

void DrawPlotFrame(QPainter& painter, const QRect& plot, TColor color)
{
    for (const QRect& edge : QRegion(plot.adjusted(-1, -1, 1, 1)) - QRegion(plot))
        painter.fillRect(edge, color.ToQColor());
}

} // namespace zr
