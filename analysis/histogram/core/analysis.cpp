/*
 * Ties a data field to its height and angle distributions and turns the results into padded text.
 * The constructor takes the unit and the roughness from the matrix or, failing that, from the
 * table's height column, then calculates both distributions and places the markers, so the text
 * methods find finished results. Changed bar counts reach these results only through Recalculate,
 * which also runs RecalculateAngles. The text methods only read the members, and moved markers
 * show in HeightLines at once.
 */
#include "analysis/histogram/core/analysis.h"

#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"

#include <cmath>

namespace zr::histogram {

namespace {

constexpr int HeightColumn = 1;

/// `value`, or 0 where it would read as a zero with a sign.
double AsShown(double value, int decimals)
{
    // With 2 decimals, -0.004 scales to 0.4, so a plain 0 is returned and no "-0.00" is printed;
    // -0.006 scales to 0.6 and stays. NaN fails the comparison and passes through unchanged.
    return std::abs(value) * std::pow(10.0, decimals) < 0.5 ? 0 : value;
}

QString AngleLine(double angle, double width)
{
    // Half the bar's width serves as the tolerance: 30.5 in bars of 1 degree reads 30.50°±0.50°.
    return QString::asprintf("    %.2f°±%.2f°", angle, width / 2);
}

} // namespace

std::optional<TRoughnessStats> CalcRoughnessStatsOfColumn(const TPTableData& table, int column)
{
    return table ? std::optional(CalcRoughnessStatsOfValues(table.ReadColumn(column))) : std::nullopt;
}

TAnalysis::TAnalysis(IZRDataField* field, std::optional<TRect> area, const THistogramSettings& settings)
    : Settings(settings), FMatrix(field), FTable(field), FArea(area)
{
    if (FMatrix) {
        FUnit = FixedText(FMatrix->GetZAxis().Unit);
        FStats = *CalcRoughnessStats(FMatrix);
    } else if (const TTableColumnInfo* column = FTable.GetColumnInfo(HeightColumn)) {
        FUnit = FixedText(column->Unit);
        // The optional is empty only for a field that is no table, so this dereference depends on
        // the column lookup above having succeeded.
        FStats = *CalcRoughnessStatsOfColumn(FTable, HeightColumn);
    }
    // Has to come before the markers are placed, since they are clamped to the range found here.
    // RestrictToMarkers is still false, so their initial zeros do not limit the angles.
    Recalculate();
    // At 0, or as near to it as they can be seen and dragged.
    Markers.fill(std::clamp(0.0, FHeights.Range.Min, FHeights.Range.Max));
}

void TAnalysis::Recalculate()
{
    // A table has no area and is counted whole.
    FHeights = FMatrix ? CalcHeightDistribution(*FMatrix, Area(), Settings.HDNumberOfBars)
                       : CalcHeightDistribution(FTable.ReadColumn(HeightColumn), Settings.HDNumberOfBars);
    RecalculateAngles();
}

void TAnalysis::RecalculateAngles()
{
    // The marker range is taken at the moment of the call, so moving a marker while
    // RestrictToMarkers is set needs another call. BetweenMarkers sorts the two, so M1 may lie
    // above M2.
    const TAngleOptions options{Settings.AANumberOfBars, Settings.AANumberOfSectors,
                                RestrictToMarkers ? std::optional(BetweenMarkers()) : std::nullopt};
    FAngles = FMatrix ? CalcAngularDistribution(*FMatrix, Area(), options) : CalcAngularDistribution(FTable, options);
}

std::vector<QStringList> TAnalysis::HeightLines() const
{
    // The label fills 5 characters and the colon makes 6, which lines the figures up under the
    // heading of widths 6, 8 and 8.
    const auto atMarkers = [this](const QString& label, int decimals, auto valueAt) {
        return label.rightJustified(5)
               + QString::asprintf(":%8.*f%8.*f", decimals, AsShown(valueAt(Markers[0]), decimals), decimals,
                                   AsShown(valueAt(Markers[1]), decimals));
    };
    const auto single = [](const QString& label, int width, double value) {
        return label.rightJustified(width) + QString::asprintf(":%8.2f", AsShown(value, 2));
    };
    // Holds a pointer to FHeights, not a copy of it.
    const auto relative = std::bind_front(&THeightDistribution::RelativeHeight, &FHeights);

    // Needs at least one bar: without bars BarOf gives 0 and at() throws. Markers outside the
    // range use the first or last bar. RelZ stays a fraction, while BR is turned into a
    // percentage.
    return {{QString::asprintf("%6s%8s%8s", "", "M1", "M2"), atMarkers("Z," + FUnit, 1, std::identity()),
             atMarkers("RelZ", 2, relative),
             atMarkers("Distr", 1,
                       [this](double z) { return Percent(FHeights.Counts.at(FHeights.BarOf(z)), FHeights.Points); }),
             atMarkers("BR", 2, [this](double z) { return 100 * FHeights.BearingRatio.at(FHeights.BarOf(z)); })},
            {single("dZ," + FUnit, 5, BetweenMarkers().Span()),
             single("ReldZ", 5, relative(BetweenMarkers().Max) - relative(BetweenMarkers().Min))},
            {single("Zmean," + FUnit, 8, FStats.Zmean), single("Ra", 8, FStats.Ra), single("Rq", 8, FStats.Rq),
             single("Rsk", 8, FStats.Rsk), single("Rku", 8, FStats.Rku)}};
}

QStringList TAnalysis::TiltLines() const
{
    return {"Middle:", AngleLine(FAngles.MeanTilt(), FAngles.TiltBarWidth()),
            "Most frequent:", AngleLine(FAngles.MostFrequentTilt(), FAngles.TiltBarWidth())};
}

QStringList TAnalysis::OrientationLines() const
{
    return {"Most frequent:", AngleLine(FAngles.MostFrequentOrientation(), FAngles.SectorWidth())};
}

namespace {

/// A value in the fewest digits that give back the float that it is close to, which hides the last
/// bits that a computation leaves, padded to `width`.
QString Cell(double value, int width)
{
    // A computed 0.30000000000000004 becomes the float nearest to 0.3 and prints as 0.3. Padding
    // never shortens, so a longer text shifts the cells after it.
    return ExactText(static_cast<float>(value)).leftJustified(width);
}

} // namespace

QString TAnalysis::DistributionsAsText(const QString& dataSetName) const
{
    // Begins with its line break and ends without one, like the lines added below. A piece that
    // follows therefore has to bring its own, and the text has no final line break.
    const QString separator = '\n' + QString(87, '*');
    QString text = "\n  " + dataSetName + separator + "\n Height analysis" + separator;
    text += "\n Height," + FUnit.leftJustified(3) + QString::asprintf("  %-7s  %-7s", "HD,%", "BR") + separator;
    for (int bar = 0; bar < FHeights.Bars(); ++bar) {
        // The first cell is the bar's lower edge measured from the lowest height, not a Z value:
        // for heights from 10 to 20 in 100 bars, bar 3 reads 0.3.
        text += "\n " + Cell(bar * FHeights.BarHeight(), 10) + "  "
                + Cell(Percent(FHeights.Counts[bar], FHeights.Points), 7) + "  " + Cell(FHeights.BearingRatio[bar], 7);
    }
    text += separator + "\n Angular analysis";

    // Each row names the centre of its bar. Percentages refer to all points of the area, including
    // those without a normal, so they need not add up to 100: of 20 by 20 points only 324 can have
    // one, which is 81%.
    const auto addAngles = [&](const char* title, const std::vector<std::uint32_t>& counts, double width,
                               double firstCentre) {
        text += separator + QString::asprintf("\n Angle,°±%-5.2f  %s", width / 2, title) + separator;
        for (int bar = 0; const std::uint32_t count : counts)
            text += "\n " + Cell(firstCentre + bar++ * width, 13) + "  " + Cell(Percent(count, FAngles.Points), 0);
    };
    // Tilt bars begin at 0, which puts the first centre half a width up; sector 0 is itself
    // centred on 0.
    addAngles("Tilt distribution,%", FAngles.TiltCounts, FAngles.TiltBarWidth(), FAngles.TiltBarWidth() / 2);
    addAngles("Orientation distribution,%", FAngles.OrientationCounts, FAngles.SectorWidth(), 0);
    return text;
}

} // namespace zr::histogram
