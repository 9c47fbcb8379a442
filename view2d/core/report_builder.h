#pragma once

#include "view2d/core/selection_model.h"
#include "view2d/core/shown_matrix.h"

#include <QStringList>

namespace zr::view2d {

/// Measures a selection and the whole image, and says the result in lines of text.
class TReportBuilder {
public:
    /// Nodes outside the matrix are measured at its edge. Rows and Y values are those that the view's Y axis
    /// shows: from the top with `rowsFromTop`, else upward from the last row. Lengths, areas and angles are
    /// measured between the samples under the nodes, those that the node table lists. Unless `waitForFigures`, the
    /// figures of the whole image that are not worked out yet show as dashes.
    static QStringList Build(const TShownMatrix& image, const TSelectionModel& selection, const QString& kindName,
                             bool closedCurve, bool rowsFromTop, bool waitForFigures = true);

private:
    TReportBuilder(const TShownMatrix& image, const TSelectionModel& selection, bool rowsFromTop);

    void AddScanRange();
    void AddNodeTable();
    void AddSelection(bool closedCurve);
    void AddSegments(std::size_t count, TExtent& total);
    void AddCurve(bool closed);
    void AddRect();
    void AddAxisLine(bool alongX);
    void AddRegions(double level, bool high);

    void AddLengths(TDPoint from, TDPoint to);
    void AddAreas(const TExtent& areas, const std::function<QString(double)>& areaText);
    void AddAreasAndRoughness(const TExtent& areas, const TRoughnessStats& stats);
    QString LengthText(double length) const;

    const TShownMatrix& FImage;
    const TSelectionModel& FSelection;
    TSurfaceGauge FGauge;
    TSelPoints FNodes;
    QStringList FLines;
    bool FRowsFromTop;
};

} // namespace zr::view2d
