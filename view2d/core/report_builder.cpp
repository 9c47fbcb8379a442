/*
 * Turns a shown matrix and its selection into lines of report text. Build makes a short-lived
 * builder whose constructor loads the nodes once and brings them into the matrix; the other steps
 * append to one shared list, so the order of calls is the order of the report. The selection kind
 * picks one branch of AddSelection, which measures with the gauge and ends in shared helpers for
 * lengths, areas and roughness. Region kinds load no nodes and are measured from the selection's
 * regions instead.
 */
#include "view2d/core/report_builder.h"

#include "platform/data/row_axis.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"

#include <cmath>

namespace zr::view2d {

namespace {

constexpr char DashSeparator[] = "-----------------------------------";
constexpr char EqualsSeparator[] = "===================================";

// A zero denominator gives 0 instead of infinity or NaN, so an empty set of regions still prints a
// plain number.
double Ratio(double numerator, double denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

QString RatioLine(const TExtent& extent)
{
    return "Ratio Nominal/Full: " + Fixed(Ratio(extent.Nominal, extent.Full));
}

// The one unit argument fills both places of %2, so nm ends the text in nm•nm.
QString AreaText(double area, const QString& unit)
{
    return QString("%1 %2•%2").arg(Fixed(area), unit);
}

TPoint SampleOf(TDPoint node)
{
    return {TruncToInt(node.x), TruncToInt(node.y)};
}

// The same place as SampleOf gives, kept in doubles for the gauge calls that take points: (3.7,
// 5.2) becomes (3, 5). Nominal and full figures must start from the same samples, or their ratio
// would compare different stretches.
TDPoint Truncated(TDPoint node)
{
    return {std::trunc(node.x), std::trunc(node.y)};
}

// An index inside keeps its fraction: with 10 columns 9.4 stays 9.4 and is cut to 9 only when a
// sample is needed, while 12 ends at 9. NaN fails both comparisons and goes to TruncToIndex too.
double IntoMatrix(double index, int count)
{
    return index >= 0 && index < count ? index : TruncToIndex(index, 0, count - 1);
}

} // namespace

QStringList TReportBuilder::Build(const TShownMatrix& image, const TSelectionModel& selection, const QString& kindName,
                                  bool closedCurve, bool rowsFromTop, bool waitForFigures)
{
    TReportBuilder report(image, selection, rowsFromTop);
    report.AddScanRange();
    report.FLines << kindName;
    // The node table and the rectangle statistics go through this pointer, so without a matrix the
    // report ends after the kind name.
    if (!image.Matrix())
        return report.FLines;
    report.AddNodeTable();
    report.FLines << DashSeparator;
    report.AddSelection(closedCurve);
    report.FLines << EqualsSeparator << "Full image info";
    // With `waitForFigures` the figures are asked for whether or not they are ready. The eight
    // names in the other branch must match, in text and order, the three labels of AddAreas and
    // the five of AddAreasAndRoughness.
    if (waitForFigures || image.FiguresReady()) {
        report.AddAreasAndRoughness(image.Areas(), image.Stats());
    } else {
        // The same lines without their numbers, so that nothing moves when the numbers come.
        for (const char* name : {"Nominal area", "Full area", "Ratio Nominal/Full", "Zmean", "Ra", "Rq", "Rsk", "Rku"})
            report.FLines << QString(name) + ": -";
    }
    return report.FLines;
}

TReportBuilder::TReportBuilder(const TShownMatrix& image, const TSelectionModel& selection, bool rowsFromTop)
    : FImage(image), FSelection(selection), FGauge(image.Gauge()), FRowsFromTop(rowsFromTop)
{
    // For region kinds FNodes stays empty, which also makes AddNodeTable print nothing.
    // LoadSelection returns a copy, so moving the nodes below does not touch the model.
    if (!IsRegion(selection.Kind()))
        FNodes = selection.LoadSelection();
    for (TDPoint& node : FNodes)
        node = {IntoMatrix(node.x, image.Nx()), IntoMatrix(node.y, image.Ny())};
}

void TReportBuilder::AddScanRange()
{
    const TSPMMatrixMinInfo& info = FImage.Info();
    // The distance between the first and the last sample, so it covers one step less than there
    // are samples: 256 columns 2 nm apart give 510 nm. The absolute value serves axes that run
    // downward.
    const auto extent = [](const TSPMAxisInfo& axis, int count) {
        return Fixed(std::abs(AxisIndexToValue(axis, count - 1) - AxisIndexToValue(axis, 0)), 1) + FixedText(axis.Unit);
    };
    FLines << QString("Matrix size: %1 x %2").arg(info.Nx).arg(info.Ny)
           << QString("Scan range: X=%1 Y=%2 Z=%3")
                  .arg(extent(info.X, info.Nx), extent(info.Y, info.Ny),
                       Fixed(FImage.ZRange().Span(), 1) + FixedText(info.Z.Unit));
}

void TReportBuilder::AddNodeTable()
{
    if (FNodes.empty())
        return;
    FLines << DashSeparator
           << QString::asprintf("%-2s %-3s %-3s X,%-5s Y,%-5s Z,%-5s", "No", "X", "Y", qUtf8Printable(FImage.X().Unit),
                                qUtf8Printable(FImage.Y().Unit), qUtf8Printable(FImage.Z().Unit))
           << DashSeparator;
    int number = 0;
    for (const TDPoint& node : FNodes) {
        const TPoint sample = SampleOf(node);
        // The reading gives column and row as the view's axis numbers them, which depends on
        // FRowsFromTop. The matrix is therefore indexed with `sample`, not with the row that is
        // printed.
        const TNodeReading reading = ReadNode(FImage.Info(), FRowsFromTop, node);
        // The factors bring the values into the units of the table's heading, which come from the
        // same FImage axes.
        const QString x = Fixed(reading.X * FImage.X().Factor);
        const QString y = Fixed(reading.Y * FImage.Y().Factor);
        const QString z = Fixed(FImage.Matrix()->GetValue(sample.X, sample.Y) * FImage.Z().Factor);
        FLines << QString::asprintf("%-2d %-3d %-3d %-7s %-7s %-7s", ++number, reading.Column, reading.Row,
                                    qUtf8Printable(x), qUtf8Printable(y), qUtf8Printable(z));
    }
}

void TReportBuilder::AddSelection(bool closedCurve)
{
    using enum TSelectionType;
    // FNodes is indexed without a check from here on: Line and Rect need two nodes, LineX and
    // LineY one. That rests on LoadSelection, which fits the nodes to their kind. A curve closes
    // only from three nodes up, as with two the way back would count the same segment twice.
    const TSelectionType kind = FSelection.Kind();
    if (kind == Line)
        AddLengths(Truncated(FNodes[0]), Truncated(FNodes[1]));
    else if (kind == Curve)
        AddCurve(closedCurve && FNodes.size() > 2);
    else if (kind == Rect)
        AddRect();
    else if (kind == LineX || kind == LineY)
        AddAxisLine(kind == LineX);
    else if (IsIsland(kind))
        AddRegions(FSelection.Islands().Level, FSelection.Islands().High);
    else if (IsIsoline(kind))
        AddRegions(FSelection.Isolines().Level, FSelection.Isolines().High);
}

/// The last of as many segments as nodes closes the curve.
void TReportBuilder::AddSegments(std::size_t count, TExtent& total)
{
    // Four nodes of an open curve come with a count of 3 and give 1-2, 2-3 and 3-4; closed, the
    // count is 4 and (3 + 1) % 4 = 0 adds 4-1. Without nodes the count must be 0, which keeps the
    // modulo from dividing by zero.
    for (std::size_t from = 0; from < count; ++from) {
        const std::size_t to = (from + 1) % FNodes.size();
        const TExtent segment{FGauge.NominalLength(Truncated(FNodes[from]), Truncated(FNodes[to])),
                              FGauge.SurfacePathLength(SampleOf(FNodes[from]), SampleOf(FNodes[to]))};
        total += segment;
        FLines << QString::asprintf("%2zu-%-2zu: Length: ", from + 1, to + 1) + LengthText(segment.Nominal)
               << "       Path: " + LengthText(segment.Full);
    }
}

void TReportBuilder::AddCurve(bool closed)
{
    const std::size_t count = FNodes.size();
    // How many runs of `nodes` neighbours the curve has. Five nodes give 4 segments and 3 angles
    // when open, 5 of each when closed. The test `count < nodes` comes before the subtraction
    // because that is unsigned and would wrap for a single node.
    const auto runsOf = [=](std::size_t nodes) { return closed ? count : count < nodes ? 0 : count - nodes + 1; };
    TExtent total;
    FLines << "Length:";
    AddSegments(runsOf(2), total);

    FLines << DashSeparator << "Angles:";
    // The angle is the one at the middle node of each three. In a closed curve of four nodes the
    // last two runs wrap round to 3-4-1 and 4-1-2.
    for (std::size_t first = 0; first < runsOf(3); ++first) {
        const std::size_t vertex = (first + 1) % count;
        const std::size_t last = (first + 2) % count;
        FLines << QString::asprintf(
            "%zu-%zu-%zu: Angle=%.1f°", first + 1, vertex + 1, last + 1,
            AngleAt(Truncated(FNodes[first]), Truncated(FNodes[vertex]), Truncated(FNodes[last])));
    }
    FLines << DashSeparator << "Full polyline:"
           << "Length: " + LengthText(total.Nominal) << "Path: " + LengthText(total.Full)
           << "Ratio Length/Path: " + Fixed(Ratio(total.Nominal, total.Full));
}

void TReportBuilder::AddRect()
{
    const TPoint first = SampleOf(FNodes[0]);
    const TPoint second = SampleOf(FNodes[1]);
    TRect rect{first.X, first.Y, second.X, second.Y};
    const TExtent areas{FGauge.NominalArea(Truncated(FNodes[0]), Truncated(FNodes[1])), FGauge.SurfaceArea(rect)};
    // When no statistics come back, the roughness lines still appear, with the values of a default
    // TRoughnessStats.
    AddAreasAndRoughness(areas, CalcRoughnessStats(FImage.Matrix(), &rect).value_or(TRoughnessStats{}));
}

void TReportBuilder::AddAxisLine(bool alongX)
{
    const TDPoint node = Truncated(FNodes[0]);
    const TNodeReading reading = ReadNode(FImage.Info(), FRowsFromTop, node);
    // A line along X is placed by its Y, so value and unit come from the other axis. They are in
    // the matrix's own unit, without the factor that the node table applies. The length then runs
    // over the whole row or column, whatever the node's other coordinate.
    const TSPMAxisInfo& axis = alongX ? FImage.Info().Y : FImage.Info().X;
    FLines << QString("%1 = %2 %3")
                  .arg(alongX ? "Y" : "X", Fixed(alongX ? reading.Y : reading.X, 1), FixedText(axis.Unit));
    if (alongX)
        AddLengths({0, node.y}, {FImage.Nx() - 1.0, node.y});
    else
        AddLengths({node.x, 0}, {node.x, FImage.Ny() - 1.0});
}

void TReportBuilder::AddRegions(double level, bool high)
{
    const std::span<const TRegion> regions = FSelection.Regions();
    TExtent areas;
    double volume = 0;
    double squares = 0;
    // An island kind gives one region here even when it has no spans; an isoline may give none,
    // and then all sums stay 0.
    for (const TRegion& region : regions) {
        const TExtent own = FGauge.IslandAreas(region);
        areas += own;
        squares += own.Nominal * own.Nominal;
        volume += FGauge.IslandVolume(region);
    }

    const TSPMMatrixMinInfo& info = FImage.Info();
    const bool isoline = IsIsoline(FSelection.Kind());
    const auto count = static_cast<double>(regions.size());
    // Region areas are printed in the report unit as they are, while AddAreasAndRoughness first
    // converts to a more readable one.
    const auto areaText = [this](double area) { return AreaText(area, FImage.ReportUnit()); };
    FLines << QString("Type: %1").arg(high ? "Tops" : "Valleys")
           << QString("Z: %1 %2").arg(Fixed(level), FixedText(info.Z.Unit));
    if (isoline)
        FLines << QString("Count: %1").arg(regions.size());
    FLines << "Part of image: " + Fixed(Ratio(areas.Nominal, FImage.NominalArea()));
    AddAreas(areas, areaText);
    FLines << QString("Volume: %1 %2•%3•%4")
                  .arg(Fixed(volume), FixedText(info.X.Unit), FixedText(info.Y.Unit), FixedText(info.Z.Unit));
    if (isoline) {
        FLines << "Smean: " + areaText(Ratio(areas.Nominal, count))
               << "Sq: " + areaText(Ratio(std::sqrt(squares), count));
    }
}

void TReportBuilder::AddLengths(TDPoint from, TDPoint to)
{
    // Callers pass whole-numbered points, so both lengths cover the same stretch.
    const TExtent lengths{FGauge.NominalLength(from, to), FGauge.SurfacePathLength(SampleOf(from), SampleOf(to))};
    FLines << "Nominal length: " + LengthText(lengths.Nominal) << "Full length: " + LengthText(lengths.Full)
           << RatioLine(lengths);
}

void TReportBuilder::AddAreas(const TExtent& areas, const std::function<QString(double)>& areaText)
{
    FLines << "Nominal area: " + areaText(areas.Nominal) << "Full area: " + areaText(areas.Full) << RatioLine(areas);
}

void TReportBuilder::AddAreasAndRoughness(const TExtent& areas, const TRoughnessStats& stats)
{
    AddAreas(areas, [this](double area) {
        // AreaText writes the unit twice, so the value must fit the squared unit: 2,000,000 nm•nm
        // are 2 µm•µm, not 2000. LengthText makes the same call without the 2.
        const TScaledValue readable = ConvertPhisicalValue(area, FImage.ReportUnit(), 2);
        return AreaText(readable.Value, readable.Unit);
    });
    FLines << "Zmean: " + Fixed(stats.Zmean) << "Ra: " + Fixed(stats.Ra) << "Rq: " + Fixed(stats.Rq)
           << "Rsk: " + Fixed(stats.Rsk) << "Rku: " + Fixed(stats.Rku);
}

QString TReportBuilder::LengthText(double length) const
{
    const TScaledValue readable = ConvertPhisicalValue(length, FImage.ReportUnit());
    return Fixed(readable.Value) + ' ' + readable.Unit;
}

} // namespace zr::view2d
