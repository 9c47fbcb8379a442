/*
 * Keeps one line's curve, its table and its units in step. Names and base units come from the
 * source columns, and `SetCurve` then scales a processed curve by the display factors and
 * publishes it. The midline is stored in base units and converted on each read and each drag, so
 * it outlasts a change of display unit.
 */
#include "crosssection/core/line_data.h"

#include "platform/data/value_range.h"
#include "platform/system/ansi_text.h"

#include <cmath>

namespace zr::crosssection {

QString TCSLineData::ColumnName(TLineColumn column) const
{
    return FixedText(Table.GetColumnInfo(column)->Name);
}

void TCSLineData::TakeSourceColumn(TLineColumn column, int sourceColumn)
{
    const TPTableData source(SourceField);
    const TTableColumnInfo* info = source.GetColumnInfo(sourceColumn);
    // A column that the source lacks leaves the earlier names, unit and column choice in place.
    if (!info)
        return;
    const bool isDistance = column == DistanceColumn;
    const QString unit = FixedText(info->Unit);
    (isDistance ? Columns.X : Columns.Y) = sourceColumn;
    (isDistance ? XUnit : YUnit) = unit;
    Table.SetColumnInfo(column, MakeColumnInfo(FixedText(info->Name), FixedText(info->ShortName), unit,
                                               isDistance ? TColumnAxisType::X : TColumnAxisType::Y));
}

void TCSLineData::Rename(TLineColumn column, const QString& name, const QString& shortName, const QString& unit)
{
    TTableColumnInfo& info = *Table.GetColumnInfo(column);
    SetFixedText(info.Name, name);
    SetFixedText(info.ShortName, shortName);
    // A change of names alone must not touch the base unit.
    if (unit == FixedText(info.Unit))
        return;
    SetFixedText(info.Unit, unit);
    // The factor stays, so the numbers in the table do too; the base unit is derived anew from the
    // new display unit and that factor.
    const bool isDistance = column == DistanceColumn;
    (isDistance ? XUnit : YUnit) =
        ConvertPhisicalValueBack(FixedText(info.Unit), (isDistance ? XDisplay : YDisplay).Factor);
}

void TCSLineData::SetCurve(TCurve curve)
{
    // Scales `values` in place, so `Curve` itself ends up in display units.
    const auto publish = [this](TLineColumn column, std::vector<double>& values, const TUnitChange& display) {
        for (double& value : values)
            value *= display.Factor;
        Table.WriteColumn(column, values);
        SetFixedText(Table.GetColumnInfo(column)->Unit, display.Unit);
    };
    // `XDisplay` and `YDisplay` must be set by now. Range and statistics come last because they
    // are taken from the scaled values.
    Curve = std::move(curve);
    Table.SetNumRows(Curve.Size());
    publish(DistanceColumn, Curve.X, XDisplay);
    publish(ValueColumn, Curve.Y, YDisplay);
    XRange = FiniteRange<double>(Curve.X);
    Stats = CalcRoughnessStatsOfValues(Curve.Y);
}

TLineFit TCSLineData::GetMidline() const
{
    // With the tilt removed the line is level. Otherwise factors of 10 for X and 1000 for Y turn a
    // base slope of 2 into 200.
    return {EliminateTilt ? 0 : Trend.Regression.Slope * YDisplay.Factor / XDisplay.Factor,
            (Trend.Regression.Intercept - Trend.Offset) * YDisplay.Factor};
}

void TCSLineData::TurnMidline(TDPoint point, bool aboutRightEnd)
{
    if (!XRange)
        return;
    const double pivotX = aboutRightEnd ? XRange->Max : XRange->Min;
    const double pivotY = GetMidline().At(pivotX);
    // A point right above the pivot gives an infinite or NaN slope, and the midline then stays as
    // it was.
    const double slope = (point.y - pivotY) / (point.x - pivotX);
    if (std::isfinite(slope))
        Trend.Regression = {slope * XDisplay.Factor / YDisplay.Factor,
                            (pivotY - slope * pivotX) / YDisplay.Factor + Trend.Offset};
}

TPTableData CreateLineTable(IZRDataSet* dataSet, const QString& type, const QString& name)
{
    TPTableData table = TPTableData::CreateZRTableData(dataSet, type, name, 2);
    table.SetColumnInfo(DistanceColumn, MakeColumnInfo("Length", "Length", {}, TColumnAxisType::X));
    table.SetColumnInfo(ValueColumn, MakeColumnInfo({}, {}, {}, TColumnAxisType::Y));
    return table;
}

QString TitleWithUnit(const QString& name, const QString& unit)
{
    return unit.isEmpty() ? name : name + ", " + unit;
}

} // namespace zr::crosssection
