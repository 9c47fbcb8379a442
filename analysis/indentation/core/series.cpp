/*
 * Reads a curve from its table as points and changes the table in place: its units, its direction
 * and its extent. The methods are const because they change what Field refers to and not the
 * entry, so entries that share a field share the change. The load dialog therefore copies the
 * table first, converts it to nm, and only then lets the user mirror and cut it.
 */
#include "analysis/indentation/core/series.h"

#include "platform/data/units.h"
#include "platform/system/ansi_text.h"

namespace zr::indentation {

std::vector<TDPoint> TSeriesEntry::ColumnPoints(const TPTableData& table, int xColumn, int yColumn)
{
    const std::span<const float> x = table.GetColumn(xColumn);
    const std::span<const float> y = table.GetColumn(yColumn);
    std::vector<TDPoint> points(std::min(x.size(), y.size()));
    std::ranges::transform(x, y, points.begin(), [](double first, double second) { return TDPoint{first, second}; });
    return points;
}

void TSeriesEntry::ConvertToNano() const
{
    TPTableData table(Field);
    for (const int column : {XColumn, YColumn}) {
        TTableColumnInfo* info = table.GetColumnInfo(column);
        const TUnitChange change = info ? ConvertPhisicalValue(FixedText(info->Unit), "nm") : TUnitChange();
        // A factor of 1 leaves unit and values alone; a Z of 0.04 µm has the factor 1000 and
        // becomes 40 nm.
        if (change.Factor == 1)
            continue;
        SetFixedText(info->Unit, change.Unit);
        std::vector<double> values = table.ReadColumn(column);
        for (double& value : values)
            value *= change.Factor;
        table.WriteColumn(column, values);
    }
}

void TSeriesEntry::MirrorX() const
{
    std::ranges::reverse(TPTableData(Field).GetColumn(YColumn));
}

void TSeriesEntry::MirrorY() const
{
    TPTableData table(Field);
    const TRange range = table.GetColumnRange(YColumn).value_or(TRange());
    std::vector<double> deflections = table.ReadColumn(YColumn);
    // Min + Max - value keeps the range: between 10 and 20, 11 becomes 19, and a second call
    // brings back 11.
    for (double& deflection : deflections)
        deflection = range.Min + range.Max - deflection;
    table.WriteColumn(YColumn, deflections);
}

void TSeriesEntry::Cut(double bound, double otherBound) const
{
    if (bound == otherBound)
        return;
    TPTableData table(Field);
    const std::vector<double> displacements = table.ReadColumn(XColumn);
    int kept = 0;
    for (int row = 0; row < std::ssize(displacements); ++row) {
        // Written as a negation, so that a NaN displacement drops its row too.
        if (!(displacements[row] >= std::min(bound, otherBound) && displacements[row] <= std::max(bound, otherBound)))
            continue;
        // `kept` never exceeds `row`, so no row is overwritten before it was read.
        for (int column = 0; column < table.GetNumColumns(); ++column)
            table.SetData(column, kept, table.GetData(column, row));
        ++kept;
    }
    table.SetNumRows(kept);
    table.Pack();
}

} // namespace zr::indentation
