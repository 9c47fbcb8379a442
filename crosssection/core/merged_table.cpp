/*
 * Joins the curves of several lines into one table with a shared distance column. One cursor per
 * curve steps through its samples; each turn takes the smallest distance still waiting, and every
 * curve adds a taken or an estimated value for it. The merge works on display units, and the
 * values are converted back to base units as they are written. Rows with estimated values are
 * recorded in a property of the new field.
 */
#include "crosssection/core/merged_table.h"

#include "platform/data/property.h"

#include <algorithm>
#include <cmath>

namespace zr::crosssection {
namespace {

/// Walks along one curve while the merged distance grows.
class TCursor {
public:
    // Keeps a reference, so the curve must outlive the cursor.
    explicit TCursor(const TCurve& curve) : FCurve(curve) {}

    /// Infinite once all samples are taken.
    double NextDistance() const { return FRow < FCurve.Size() ? FCurve.X[FRow] : INFINITY; }

    double TakeSample()
    {
        const double x = FCurve.X[FRow];
        const double y = FCurve.Y[FRow];
        // Skips exact repeats. Equal distances with different values stay separate, so a vertical
        // step keeps both its rows. At the end `NextDistance` is infinite and differs from `x`,
        // which stops the loop before `Y` is read past its last value.
        do
            ++FRow;
        while (NextDistance() == x && FCurve.Y[FRow] == y);
        return y;
    }

    /// For a distance between the sample taken last and the next one.
    double Estimate(double x) const
    {
        if (FCurve.Y.empty())
            return 0;
        if (FRow == 0 || FRow == FCurve.Size())
            return FRow == 0 ? FCurve.Y.front() : FCurve.Y.back();
        // The divisor is positive: the next distance lies above `x`, and the sample taken last
        // lies at or below it.
        const double share = (x - FCurve.X[FRow - 1]) / (FCurve.X[FRow] - FCurve.X[FRow - 1]);
        return std::lerp(FCurve.Y[FRow - 1], FCurve.Y[FRow], share);
    }

private:
    const TCurve& FCurve;
    int FRow = 0;
};

bool IsAscending(const TCurve* curve)
{
    // Infinity marks a finished cursor and NaN has no order, so both are refused. Equal neighbours
    // pass.
    return std::ranges::all_of(curve->X, [](double x) { return std::isfinite(x); }) && std::ranges::is_sorted(curve->X);
}

void WriteInBaseUnit(TPTableData& table, int column, std::vector<double>& values, const TCSLineData& line,
                     TLineColumn source)
{
    const bool isDistance = source == DistanceColumn;
    for (double& value : values)
        value /= (isDistance ? line.XDisplay : line.YDisplay).Factor;
    table.WriteColumn(column, values);

    TTableColumnInfo info = *line.Table.GetColumnInfo(source);
    SetFixedText(info.Unit, isDistance ? line.XUnit : line.YUnit);
    table.SetColumnInfo(column, info);
}

} // namespace

std::optional<TMergedCurves> MergeCurves(std::span<const TCurve* const> curves)
{
    if (curves.empty() || !std::ranges::all_of(curves, IsAscending))
        return std::nullopt;

    TMergedCurves merged;
    std::vector<TCursor> cursors;
    for (const TCurve* curve : curves) {
        cursors.emplace_back(*curve);
        merged.Y.emplace_back();
        // The size after adding the cursor is the column number, as column 0 holds the distances.
        merged.Unused.push_back({.Column = static_cast<std::uint32_t>(cursors.size())});
    }

    const auto nextDistance = [&] {
        return std::ranges::min_element(cursors, {}, &TCursor::NextDistance)->NextDistance();
    };
    // Curves (0, 0), (2, 4) and (1, 7) give the distances 0, 1, 2 with the values 0, 2, 4 and 7,
    // 7, 7. Row 1 is then unused for the first curve, rows 0 and 2 for the second.
    for (double x = nextDistance(); std::isfinite(x); x = nextDistance()) {
        for (std::size_t i = 0; i < cursors.size(); ++i) {
            // Exact comparison works because `x` is itself one of the waiting distances. At least
            // one cursor therefore moves on in each turn, and the loop ends.
            const bool hasSample = cursors[i].NextDistance() == x;
            merged.Y[i].push_back(hasSample ? cursors[i].TakeSample() : cursors[i].Estimate(x));
            if (!hasSample)
                merged.Unused[i].Rows.push_back(static_cast<std::uint32_t>(merged.X.size()));
        }
        merged.X.push_back(x);
    }
    std::erase_if(merged.Unused, [](const TUnusedRows& record) { return record.Rows.empty(); });
    return merged;
}

IZRDataField* BuildMergedTable(IZRDataSet* dataSet, std::span<const TCSLineData> lines)
{
    std::vector<const TCurve*> curves;
    for (const TCSLineData& line : lines) {
        // Seconds and nanometres have no common axis.
        if (!IsSameUnit(line.XDisplay.Unit, lines.front().XDisplay.Unit))
            return nullptr;
        curves.push_back(&line.Curve);
    }
    std::optional<TMergedCurves> merged = MergeCurves(curves);
    if (!merged)
        return nullptr;

    // With no lines the merge has already given nothing, so `front` is valid here.
    const IZRDataField& model = *lines.front().Table.GetField();
    const int count = static_cast<int>(lines.size());
    TPTableData table = TPTableData::CreateZRTableData(dataSet, model.GetTypeName(), model.GetName(), count + 1,
                                                       static_cast<int>(merged->X.size()));
    if (!table)
        return nullptr;
    // All lines share the display unit, so the first line's factor brings the whole axis to its
    // base unit, even where another line's base unit differs.
    WriteInBaseUnit(table, 0, merged->X, lines.front(), DistanceColumn);
    for (int i = 0; i < count; ++i)
        WriteInBaseUnit(table, i + 1, merged->Y[i], lines[i], ValueColumn);
    if (!merged->Unused.empty())
        TZRPropertyA<std::uint32_t>(&table.GetField()->Properties(), UnusedRowsProperty)
            .Set(UnusedRowsWords(merged->Unused));
    return table.GetField();
}

} // namespace zr::crosssection
