/*
 * Manages the lines of a cross section, their shared axes, markers and labels. Adding or replacing
 * a source binds names and units but reads no values. A rebuild reads and processes every line,
 * picks the axis units from all the curves together, and then hands each line its curve to scale.
 * Reprocessing a single line reuses the units already chosen. The samples along the path are kept
 * for the first line and tie distances on the chart to places in the matrix.
 */
#include "crosssection/core/profile.h"

#include "platform/data/matrix_data.h"
#include "platform/data/value_range.h"
#include "platform/system/ansi_text.h"

#include <algorithm>
#include <utility>

namespace zr::crosssection {
namespace {

constexpr int ShortNameLength = 6;

/// The range of `values`, which are in `unit`, in `axisUnit`; nothing where the two measure different things.
std::optional<TRange> RangeIn(const QString& axisUnit, std::span<const double> values, const QString& unit)
{
    // Lets lines in different units of one quantity be compared on the scale of the axis.
    const std::optional<double> factor = UnitFactor(unit, axisUnit);
    const std::optional<TRange> range = FiniteRange(values);
    return factor && range ? std::optional(TRange{range->Min * *factor, range->Max * *factor}) : std::nullopt;
}

TUnitChange ReadableUnit(TRange range, const QString& unit)
{
    const TScaledRange scaled = CorrectAxisData(range, unit);
    return {scaled.Unit, scaled.Factor};
}

/// A line of another quantity than its axis, such as a phase beside a height, keeps its own unit.
TUnitChange DisplayOn(const TProfileAxis& axis, const QString& unit)
{
    // Computed from the line's own unit and not copied from the axis, whose factor counts from the
    // first line's base unit.
    const std::optional<double> factor = UnitFactor(unit, axis.Display.Unit);
    return factor ? TUnitChange{axis.Display.Unit, *factor} : TUnitChange{unit};
}

} // namespace

TCSLineData& TProfile::AddLine(IZRDataField* source, const TCSLineSettings& settings)
{
    TCSLineData& line = FLines.emplace_back();
    static_cast<TCSLineSettings&>(line) = settings;
    line.SourceField = source;
    line.Table = CreateLineTable(FDataSet, TableType(*source), TableName(*source));
    // Needs the source and the table set above: it reads units from the one, and for a matrix the
    // column name from the other. The line's curve stays empty until it is processed.
    BindSource(line, true);
    return line;
}

void TProfile::DeleteLine(int index)
{
    if (index < 0 || index >= GetLineCount())
        return;
    FLines.erase(FLines.begin() + index);
    // The lines behind the deleted one move up, so the old index could name another line or none.
    FCurrentLine = 0;
}

void TProfile::ReplaceLineSource(TCSLineData& line, IZRDataField* source)
{
    const QString name = TableName(*source);
    line.SourceField = source;
    line.Table.GetField()->SetTypeName(TableType(*source));
    // Before binding, because for a matrix the value column takes its name from the field.
    line.Table.GetField()->SetName(name);
    line.Table.SetTableName(name);
    BindSource(line, false);
}

QString TProfile::TableType(const IZRDataField& source) const
{
    return FIsMatrix ? "Profile" : source.GetTypeName();
}

QString TProfile::TableName(const IZRDataField& source) const
{
    return FDataSet->MakeUniqueFieldName(FIsMatrix ? "CS-" + source.GetName() : source.GetName());
}

void TProfile::BindSource(TCSLineData& line, bool useDefaultAxes) const
{
    // Path distances come in the unit of the matrix's X axis and values in that of its Z axis, so
    // these are the base units.
    if (FIsMatrix) {
        const TPZRMatrixData matrix(line.SourceField);
        const QString name = line.Table.GetField()->GetName();
        line.XUnit = FixedText(matrix->GetXAxis().Unit);
        line.YUnit = FixedText(matrix->GetZAxis().Unit);
        line.Table.SetColumnInfo(ValueColumn,
                                 MakeColumnInfo(name, name.left(ShortNameLength), line.YUnit, TColumnAxisType::Y));
    } else {
        const TColumnPair columns = ChooseColumns(line.SourceField, useDefaultAxes);
        // This also stores the column numbers in the line, from which `ReadSource` later reads the
        // curve.
        line.TakeSourceColumn(DistanceColumn, columns.X);
        line.TakeSourceColumn(ValueColumn, columns.Y);
    }
}

TCurve TProfile::ReadSource(const TCSLineData& line)
{
    if (!FIsMatrix)
        return ReadTableCurve(line.SourceField, line.Columns);
    TPathSamples samples = SampleMatrixAlongPath(line.SourceField, FPath);
    // Copied before the curve is moved out below, since `PointOnPath` still needs the unprocessed
    // distances.
    if (&line == &FLines.front())
        FSamples = samples;
    return std::move(samples.Curve);
}

// Works in three passes, because a display unit depends on the ranges of all processed curves, and
// `SetCurve` needs that unit. Each regression is fitted anew, which replaces a midline that the
// user turned. The markers go to the ends of the united range, or both to 0 if no line has one.
void TProfile::RebuildProfiles()
{
    if (FLines.empty())
        return;
    std::vector<TCurve> curves;
    for (TCSLineData& line : FLines)
        line.Trend = ApplyProcessing(curves.emplace_back(ReadSource(line)), line);

    PrepareDistanceAxis(curves);
    PrepareValueAxis(LeftAxisIndex, curves);
    PrepareValueAxis(RightAxisIndex, curves);

    std::optional<TRange> distances;
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        FLines[i].SetCurve(std::move(curves[i]));
        distances = UniteRanges(distances, FLines[i].XRange);
    }
    FMarkerA = distances.value_or(TRange{}).Min;
    FMarkerB = distances.value_or(TRange{}).Max;
}

void TProfile::ApplyLineProcessing(TCSLineData& line, bool recomputeTilt)
{
    TCurve curve = ReadSource(line);
    // Without `recomputeTilt` the stored regression is used again, so a turned midline survives
    // and sets the tilt that is removed. Axes and markers stay as they are.
    line.Trend = ApplyProcessing(curve, line, recomputeTilt ? std::nullopt : std::optional(line.Trend.Regression));
    line.SetCurve(std::move(curve));
}

void TProfile::PrepareDistanceAxis(std::span<const TCurve> curves)
{
    const QString baseUnit = FLines.front().XUnit;
    std::optional<TRange> range;
    // A line whose distances measure something else adds nothing to the range.
    for (std::size_t i = 0; i < FLines.size(); ++i)
        range = UniteRanges(range, RangeIn(baseUnit, curves[i].X, FLines[i].XUnit));

    TProfileAxis& axis = FAxes[BottomAxisIndex];
    axis = {true, FLines.front().ColumnName(DistanceColumn), ReadableUnit(range.value_or(TRange{}), baseUnit)};
    for (TCSLineData& line : FLines) {
        // Labels are stored in display units and must follow the change. When the factor goes from
        // 1 to 0.001, a label at 500 moves to 0.5 and stays on its sample.
        const double before = std::exchange(line.XDisplay, DisplayOn(axis, line.XUnit)).Factor;
        for (TCSLabel& label : line.Labels)
            label.X *= line.XDisplay.Factor / before;
    }
}

/// The line that needs the smallest unit decides.
void TProfile::PrepareValueAxis(int index, std::span<const TCurve> curves)
{
    // Reset first, so an axis that lost its last line does not keep its old title and unit.
    TProfileAxis& axis = FAxes[index] = {};
    const auto first = std::ranges::find(FLines, index, &TCSLineData::Axis);
    if (first == FLines.end())
        return;

    std::optional<TUnitChange> finest;
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        // Ranges are all taken in the unit of the axis's first line, which makes the factors below
        // comparable. Lines on the other axis, of another quantity or without finite values are
        // skipped.
        const auto range = FLines[i].Axis == index ? RangeIn(first->YUnit, curves[i].Y, FLines[i].YUnit) : std::nullopt;
        if (!range)
            continue;
        // A larger factor means a smaller unit. Between a line that reads best at factor 1 and one
        // at factor 1000, the second decides.
        if (const TUnitChange own = ReadableUnit(*range, first->YUnit); !finest || own.Factor > finest->Factor)
            finest = own;
    }
    axis = {true, first->ColumnName(ValueColumn), finest.value_or(TUnitChange{first->YUnit})};
    for (TCSLineData& line : FLines) {
        if (line.Axis == index)
            line.YDisplay = DisplayOn(axis, line.YUnit);
    }
}

std::vector<double> TProfile::InnerNodeDistances() const
{
    std::vector<double> distances;
    // Leaves out both ends of the path: 0, 3, 7, 9 gives 3 and 7 before scaling. Writing `i + 1`
    // on the left avoids an unsigned underflow when there are no nodes.
    for (std::size_t i = 1; i + 1 < FSamples.NodeDistances.size(); ++i)
        distances.push_back(FSamples.NodeDistances[i] * FAxes[BottomAxisIndex].Display.Factor);
    return distances;
}

std::optional<TDPoint> TProfile::PointOnPath(double distance) const
{
    const std::vector<double>& sampled = FSamples.Curve.X;
    // The samples are in the first line's base unit, from which the bottom axis's factor also
    // counts.
    const auto displayed = [this](double x) { return x * FAxes[BottomAxisIndex].Display.Factor; };
    // The binary search relies on path distances ascending. It gives the first row at or after
    // `distance`, so for displayed distances 0, 1, 2, 3 a value of 1.4 gives row 2.
    const auto row = std::ranges::lower_bound(sampled, distance, {}, displayed) - sampled.begin();
    // The first and last rows give nothing, and neither does a distance beyond the end, where
    // `row` equals the number of samples.
    return row > 0 && row < std::ssize(sampled) - 1 ? std::optional(FSamples.Points[row]) : std::nullopt;
}

void TProfile::ConfineTo(TRange visible)
{
    const auto isHidden = [visible](double x) { return x < visible.Min || x > visible.Max; };
    // A hidden marker goes to its own end, whichever side it left by. In a view of 10 to 20, both
    // markers at 5 would move to 10 and 20.
    if (isHidden(FMarkerA))
        FMarkerA = visible.Min;
    if (isHidden(FMarkerB))
        FMarkerB = visible.Max;
    // Hidden labels are deleted, so widening the view later does not bring them back.
    for (TCSLineData& line : FLines)
        std::erase_if(line.Labels, [&](const TCSLabel& label) { return isHidden(label.X); });
}

// `SetCurve` does not touch these statistics, so they have to be computed again after a curve or a
// marker changes.
void TProfile::CalcMarkerStats()
{
    const TRange marked = MarkedRange();
    std::vector<double> values;
    for (TCSLineData& line : FLines) {
        values.clear();
        values.reserve(line.Curve.Y.size());
        for (int row = 0; row < line.Curve.Size(); ++row) {
            // The upper end is excluded: marks at 2 and 5 over samples at 2, 3, 4, 5 take three
            // values.
            if (line.Curve.X[row] >= marked.Min && line.Curve.X[row] < marked.Max)
                values.push_back(line.Curve.Y[row]);
        }
        line.MarkerStats = CalcRoughnessStatsOfValues(values);
    }
}

void TProfile::ClearLabels()
{
    for (TCSLineData& line : FLines)
        line.Labels.clear();
}

} // namespace zr::crosssection
