/*
 * Chooses the range an axis shows from three sources: the user's zoom if there is one, else the
 * ends fixed by the program, else the range fitted to the curves. The setters store one source and
 * then have the result worked out again and passed to the base class. Fitting leaves zoom and
 * fixed ends in place, while fixing or freeing an end drops the zoom.
 */
#include "platform/widgets/chart_axis.h"

#include <cmath>

namespace zr {

void TGQChartAxis::SetRange(double minimum, double maximum)
{
    Fix(minimum, maximum);
}

void TGQChartAxis::SetMinimum(double minimum)
{
    // Passes the stored maximum, not the shown one, so a free upper end stays free.
    Fix(minimum, FFixedMaximum);
}

void TGQChartAxis::SetMaximum(double maximum)
{
    Fix(FFixedMinimum, maximum);
}

void TGQChartAxis::SetAutoScale(bool on)
{
    if (on)
        Fix(std::nullopt, std::nullopt);
    else
        Fix(Minimum(), Maximum());
}

/// Takes the extent of the curves.
void TGQChartAxis::FitTo(double low, double high)
{
    if (!HasExtent(low, high)) {
        // Equal values still need a range: 0 gives -1 to 1, and 50 gives 45 to 55.
        const double room = low == 0 ? 1 : std::abs(low) / 10;
        FFitted = {low - room, high + room};
    } else if (IsVertical()) {
        // For 0 to 90 the room is 1.8 and the step 2, which gives -2 to 92.
        const double room = (high - low) / 50;
        const double step = RoundStepUp(room);
        FFitted = {std::floor((low - room) / step) * step, std::ceil((high + room) / step) * step};
    } else {
        FFitted = {low, high};
    }
    Show();
}

/// Shows `range` instead of the full range, unless it is too narrow to be drawn.
void TGQChartAxis::Zoom(std::optional<TRange> range)
{
    if (range && !HasExtent(range->Minimum, range->Maximum))
        return;
    const bool wasZoomed = IsZoomed();
    FZoom = range;
    Show();
    // The zoom can start or end without altering the range; the chart's button depends on this
    // signal then.
    if (wasZoomed != IsZoomed())
        emit Changed();
}

void TGQChartAxis::Fix(std::optional<double> minimum, std::optional<double> maximum)
{
    FFixedMinimum = minimum;
    FFixedMaximum = maximum;
    Zoom(std::nullopt);
}

TGQChartAxis::TRange TGQChartAxis::FullRange() const
{
    TRange range{FFixedMinimum.value_or(FFitted.Minimum), FFixedMaximum.value_or(FFitted.Maximum)};

    // A free end gives way to a fixed one that has passed it.
    const double extent = FFitted.Maximum - FFitted.Minimum;
    // With curves from 0 to 10 and the minimum fixed at 20, the range becomes 20 to 30, keeping
    // the fitted extent.
    if (range.Minimum >= range.Maximum && !FFixedMaximum)
        range.Maximum = range.Minimum + extent;
    else if (range.Minimum >= range.Maximum && !FFixedMinimum)
        range.Minimum = range.Maximum - extent;
    return range;
}

void TGQChartAxis::Show()
{
    const TRange range = FZoom.value_or(FullRange());
    // Must name the base class: the override here would fix the ends and come back to `Show`
    // without end.
    TGQAxis::SetRange(range.Minimum, range.Maximum);
}

} // namespace zr
