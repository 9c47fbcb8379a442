#pragma once

#include "crosssection/core/line_data.h"

#include <QIcon>

#include <map>

class QPainter;

namespace zr {
class TGQChart;
}

namespace zr::crosssection {

enum class TChartButton {
    MarkerAToStart,
    MarkerALeft,
    LabelAtA,
    MarkerARight,
    LineSelector,
    MirrorX,
    MirrorY,
    MarkerBLeft,
    LabelAtB,
    MarkerBRight,
    MarkerBToEnd,
};

/// The small buttons that are drawn on the chart, in its two lower corners above the info lines.
class TButtonBar {
public:
    explicit TButtonBar(const TGQChart& chart);

    QRect Rect(TChartButton button) const;
    std::optional<TChartButton> ButtonAt(QPoint pixel) const;
    static QString Hint(TChartButton button);

    /// The mirror buttons show the state of `current`, which may be null.
    void PaintButtons(QPainter& painter, const TCSLineData* current) const;

private:
    const TGQChart& FChart;
    /// By resource name.
    std::map<QString, QIcon> ILBtn;
};

} // namespace zr::crosssection
