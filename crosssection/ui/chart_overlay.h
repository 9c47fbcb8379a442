#pragma once

#include "crosssection/ui/button_bar.h"
#include "crosssection/ui/profile_chart.h"

#include <QFont>

namespace zr::crosssection {

/// Draws what a profile's chart shows besides axes and curves: markers, info lines, legend, labels and buttons.
class TChartOverlay {
public:
    /// Takes the chart's two drawing hooks, and sets its margins for the marker tags and the info lines.
    TChartOverlay(TProfileChart& chart, TProfile& profile, const TButtonBar& buttons,
                  const TCSProfileSettings& settings, const TCSGraphSettings& graph);
    Q_DISABLE_COPY_MOVE(TChartOverlay)

    TInfoLines InfoLines() const;
    /// The whole text of the info line under `pixel`, also where it is too long for the chart; empty elsewhere.
    QString InfoLineAt(QPoint pixel) const;

private:
    void PaintOverChart(QPainter& painter);
    void PaintOutsideMarkers(QPainter& painter) const;
    void PaintFitLines(QPainter& painter) const;
    void PaintNodeMarks(QPainter& painter) const;
    void PaintMarkers(QPainter& painter) const;
    void PaintInfoLines(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;
    void PaintLabels(QPainter& painter);
    void PaintLabel(QPainter& painter, int line, TCSLabel& label) const;
    void PaintCurrentLineTag(QPainter& painter) const;

    /// From the bottom up.
    QStringList ShownInfoLines(const TInfoLines& lines) const;
    int InfoLineHeight() const;
    /// Counted from the bottom.
    QRect InfoLineRect(int index) const;

    TProfileChart& FChart;
    TProfile& FProfile;
    const TButtonBar& FButtons;
    const TCSProfileSettings& FSettings;
    const TCSGraphSettings& FGraph;
    QFont FTagFont;
    QFont FInfoFont;
};

} // namespace zr::crosssection
