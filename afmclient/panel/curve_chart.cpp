/*
 * Fills and clears the two curves of a chart together, so that both get a point for the same X.
 * They are addressed as series 0 and 1, which must have been added, the one for `Y1` first, before
 * points are appended or cleared.
 */
#include "afmclient/panel/curve_chart.h"

namespace zr::afmclient {

void AddCurveSeries(TGQChart& chart, const QString& leftTitle, const QString& rightTitle)
{
    chart.AddSeries(leftTitle, clRed);
    chart.AddSeries(rightTitle, clGreen).SetOnRightAxis(true);
    chart.LeftAxis().SetColor(clRed);
    chart.RightAxis().SetColor(clGreen);
    chart.RightAxis().SetVisible(true);
}

void AppendCurvePoints(TGQChart& chart, std::span<const TCurvePoint> points)
{
    for (const TCurvePoint& point : points) {
        chart.Series(0).Add(point.X, point.Y1);
        chart.Series(1).Add(point.X, point.Y2);
    }
}

void ClearCurvePoints(TGQChart& chart)
{
    chart.Series(0).Clear();
    chart.Series(1).Clear();
}

} // namespace zr::afmclient
