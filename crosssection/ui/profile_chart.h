#pragma once

#include "crosssection/core/readouts.h"
#include "platform/widgets/chart.h"

namespace zr::crosssection {

/// The chart of a profile. With N lines, series i is the curve of line i and series N + i its midline.
class TProfileChart : public TGQChart {
public:
    TProfileChart(const TProfile& profile, const TCSProfileSettings& settings, QWidget* parent);

    /// Follows a rebuild of the profile: the number of lines, their points and looks, and the axes' titles.
    void RefreshAllSeries();
    void FillLineSeries(int line);
    void UpdateMiddleLine(int line);
    /// Colour, width, point marker and spline.
    void UpdateLineSeries(int line);
    /// Off while the path is dragged. It shows at the next `UpdateLineSeries`.
    void SetSplinesAllowed(bool allowed) { FSplinesAllowed = allowed; }

    /// Also ends the user's zoom. An axis whose fixed range is empty follows the curves.
    void ApplyAxesSettings(const TCSGraphSettings& settings);
    TGQChartAxis& Axis(int index);
    TRange VisibleDistances() const;

    double ValueAt(int line, double distance) const { return Series(line).X2Y(distance); }
    TValueAt ValueReader() const;

    int ColumnOf(double distance) const { return ValueToPixel({distance, 0}).x(); }
    double DistanceAt(QPoint pixel) const { return PixelToValue(pixel).x; }
    /// On the value axis of `line`.
    QPoint PixelOf(int line, TDPoint point) const;
    QPoint CurvePixel(int line, double distance) const { return PixelOf(line, {distance, ValueAt(line, distance)}); }

private:
    const TProfile& FProfile;
    bool FSplinesAllowed = true;
};

} // namespace zr::crosssection
