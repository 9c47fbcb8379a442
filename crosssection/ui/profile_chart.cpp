/*
 * Turns the lines of a profile into chart series and its axis settings into chart axes.
 * `RefreshAllSeries` first brings the number of series to two per line and then styles and fills
 * them; the per-line methods index straight into those series, so they need a refresh after the
 * number of lines has changed. The profile is read anew through the reference at each call, so it
 * must outlive the chart.
 */
#include "crosssection/ui/profile_chart.h"

namespace zr::crosssection {

TProfileChart::TProfileChart(const TProfile& profile, const TCSProfileSettings& settings, QWidget* parent)
    : TGQChart(parent), FProfile(profile)
{
    setObjectName("IMCrossSection");
    SetColor(settings.BackgroundColor);
    SetWorkAreaColor(settings.WorkAreaColor);
    for (int index = 0; index < AxisCount; ++index) {
        Axis(index).SetColor(settings.AxisColor);
        Axis(index).SetLabelSpacing(index == BottomAxisIndex ? 70 : 50);
    }
}

void TProfileChart::RefreshAllSeries()
{
    const int lines = FProfile.GetLineCount();
    while (SeriesCount() > 2 * lines)
        DeleteSeries(SeriesCount() - 1);
    while (SeriesCount() < 2 * lines)
        AddSeries();
    for (int line = 0; line < lines; ++line) {
        UpdateLineSeries(line);
        FillLineSeries(line);
        UpdateMiddleLine(line);
    }
    for (int index = 0; index < AxisCount; ++index) {
        const TProfileAxis& axis = FProfile.Axis(index);
        Axis(index).SetTitle(TitleWithUnit(axis.Name, axis.Display.Unit));
        Axis(index).SetVisible(axis.InUse);
    }
}

void TProfileChart::FillLineSeries(int line)
{
    const TCSLineData& data = FProfile.GetLine(line);
    std::vector<TDPoint> points(data.Curve.X.size());
    std::ranges::transform(data.Curve.X, data.Curve.Y, points.begin(), [](double x, double y) {
        return TDPoint{x, y};
    });
    Series(line).SetOnRightAxis(data.Axis == RightAxisIndex);
    Series(line).SetPoints(std::move(points));
}

void TProfileChart::UpdateMiddleLine(int line)
{
    const TCSLineData& data = FProfile.GetLine(line);
    std::vector<TDPoint> ends;
    // Where the midline is off or the line has no range, `ends` stays empty, and setting it clears
    // what was drawn before.
    if (data.ShowMiddleLine && data.XRange) {
        for (const double x : {data.XRange->Min, data.XRange->Max})
            ends.push_back({x, data.GetMidline().At(x)});
    }
    TGQLineSeries& midline = Series(FProfile.GetLineCount() + line);
    midline.SetOnRightAxis(data.Axis == RightAxisIndex);
    midline.SetPoints(std::move(ends));
}

void TProfileChart::UpdateLineSeries(int line)
{
    const TCSLineData& data = FProfile.GetLine(line);
    const auto style = [&data](TGQLineSeries& series, TPointMarker marker, int splineOrder) {
        series.SetColor(data.Color);
        series.SetWidth(data.Thickness);
        series.SetMarker(marker);
        series.SetSplineOrder(splineOrder);
    };
    // A marker number above `Diamond` is drawn as `Diamond`. A spline setting of 1 gives order 3
    // and 2 gives order 4, while 0 gives order 0.
    style(Series(line), std::min(static_cast<TPointMarker>(data.LinePoints), TPointMarker::Diamond),
          FSplinesAllowed && data.Spline != 0 ? data.Spline + 2 : 0);
    style(Series(FProfile.GetLineCount() + line), TPointMarker::None, 0);
}

void TProfileChart::ApplyAxesSettings(const TCSGraphSettings& settings)
{
    for (int index = 0; index < AxisCount; ++index) {
        const TCSAxisSettings& axis = settings.Axes[index];
        if (axis.AutoScale || axis.Min == axis.Max)
            Axis(index).SetAutoScale(true);
        else
            Axis(index).SetRange(axis.Min, axis.Max);
        Axis(index).SetGridVisible(axis.ShowGrid);
    }
}

TGQChartAxis& TProfileChart::Axis(int index)
{
    return index == LeftAxisIndex ? LeftAxis() : index == RightAxisIndex ? RightAxis() : BottomAxis();
}

TRange TProfileChart::VisibleDistances() const
{
    // A fixed range is passed to the axis as entered, so its minimum may lie above its maximum;
    // callers get the two in order.
    const auto [low, high] = std::minmax({BottomAxis().Minimum(), BottomAxis().Maximum()});
    return {low, high};
}

TValueAt TProfileChart::ValueReader() const
{
    // The reader looks the value up when it is called, so it follows later refills, but it must
    // not outlive the chart.
    return [this](int line, double distance) { return ValueAt(line, distance); };
}

QPoint TProfileChart::PixelOf(int line, TDPoint point) const
{
    return ValueToPixel(point, FProfile.GetLine(line).Axis == RightAxisIndex);
}

} // namespace zr::crosssection
