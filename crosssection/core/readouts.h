#pragma once

#include "api/matrix_info.h"
#include "crosssection/core/calibration.h"
#include "crosssection/core/profile.h"

#include <QStringList>

#include <functional>

// The texts that tell a profile's figures.

namespace zr::crosssection {

/// The value of a line's curve at a distance, both in display units.
using TValueAt = std::function<double(int line, double distance)>;

struct TLabelValue {
    double Value = 0;
    QString Unit;
};

/// A value above `threshold` is rounded to `digits` decimals; a smaller one gets a prefix that makes it readable.
TLabelValue FormatInfoValue(const QString& unit, int digits, double threshold, double value);

struct TInfoLines {
    QString DiffBetween2Lines;
    QString DiffBetweenMarkers;
    QString AbsoluteValues;
};

/// Heights keep their sign; distances and differences are magnitudes. A line that does not reach a marker
/// counts as 0 there.
TInfoLines ComposeInfoLines(const TProfile& profile, const TValueAt& valueAt, bool inDisplayUnits);

/// The roughness of each line, whole and between the markers, and the list of labels under `labelsHeading`.
QStringList StatisticsText(const TProfile& profile, const TValueAt& valueAt, const QString& labelsHeading);
QStringList CalibrationText(const TCalibration& calibration);

/// The sample of the first line at or before `distance`; empty where there is none.
QString CursorReadout(const TProfile& profile, double distance);

/// "Selection nodes: [0;5] - [31;5]": the samples under the nodes, with their rows as the 2D view's Y axis shows
/// them (`ReadNode`).
QString NodesText(const TSelPoints& nodes, const TSPMMatrixMinInfo& info, bool rowsFromTop);

} // namespace zr::crosssection
