#pragma once

#include "crosssection/core/processing.h"
#include "crosssection/core/table_source.h"
#include "framework/core/roughness.h"
#include "platform/data/units.h"

#include <QRect>

namespace zr::crosssection {

/// The columns of a line's table.
enum TLineColumn { DistanceColumn, ValueColumn };

struct TCSLabel {
    /// The distance, in display units.
    double X = 0;
    /// Pixels from the point on the curve to the lower left corner of the box.
    int DX = 10;
    int DY = -10;
    /// Where the box was last drawn.
    QRect Box;
};

using TCSLabels = std::vector<TCSLabel>;

/// One profile line. *Base* units are those of its source, *display* units those of the chart.
struct TCSLineData : TCSLineOptions {
    /// `Curve` as a field, for the host and other modules; it also holds the names of the two columns.
    TPTableData Table;
    IH<IZRDataField> SourceField;
    /// Of a source that is a table.
    TColumnPair Columns;
    /// The base units.
    QString XUnit;
    QString YUnit;
    /// From base to display units.
    TUnitChange XDisplay;
    TUnitChange YDisplay;

    /// These are in display units. A line without a finite distance has no range.
    TCurve Curve;
    std::optional<TRange> XRange;
    TRoughnessStats Stats;
    TRoughnessStats MarkerStats;
    TCSLabels Labels;

    /// In base units.
    TTrend Trend;
    bool FitLineBetweenMarkers = false;

    QString ColumnName(TLineColumn column) const;
    bool Covers(double x) const { return XRange && x >= XRange->Min && x <= XRange->Max; }

    /// Makes the column `sourceColumn` of the source table the line's distance or value, with its names and unit.
    void TakeSourceColumn(TLineColumn column, int sourceColumn);
    /// Gives a column other names. A changed `unit` says what the displayed numbers are in; it converts nothing.
    void Rename(TLineColumn column, const QString& name, const QString& shortName, const QString& unit);

    /// Takes a curve in base units as `Curve` and into `Table`, in display units, with its statistics.
    void SetCurve(TCurve curve);

    /// The regression as it lies in the chart, in display units.
    TLineFit GetMidline() const;
    /// Turns the midline about its left or right end so that it passes through `point`.
    void TurnMidline(TDPoint point, bool aboutRightEnd);
};

using TCSLines = std::vector<TCSLineData>;

/// A new table of a distance and a value column.
TPTableData CreateLineTable(IZRDataSet* dataSet, const QString& type, const QString& name);

/// "Length, nm"; the name alone without a unit.
QString TitleWithUnit(const QString& name, const QString& unit);

} // namespace zr::crosssection
