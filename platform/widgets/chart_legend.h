#pragma once

#include <QFont>
#include <QRect>

#include <span>
#include <vector>

class QPainter;

namespace zr {

class TGQLineSeries;

/// The legend of a chart, laid out in centred rows that cover no curve.
///
/// It lists the series that have a title and points, or all with a title while none has points. What does not
/// fit is cut off with an ellipsis.
class TChartLegend {
public:
    TChartLegend(std::span<const TGQLineSeries* const> series, const QFont& font, const QRect& room);

    /// The height taken from the top of the room; 0 with nothing to list.
    int Height() const { return FEntries.empty() ? 0 : FEntries.back().Box.bottom() + 1 - FRoom.top(); }
    void Draw(QPainter& painter, const QColor& textColor) const;

private:
    struct TEntry {
        const TGQLineSeries* Series; ///< Null for the ellipsis.
        QRect Box;
    };

    void CenterRows();

    QFont FFont;
    QRect FRoom;
    std::vector<TEntry> FEntries;
};

} // namespace zr
