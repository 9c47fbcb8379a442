/*
 * Turns a profile's markers, statistics, labels and cursor position into display text. Curves
 * arrive here in display units, and only the info lines can turn the figures back to base units.
 * `ComposeInfoLines` and `StatisticsText` get heights through the caller's `valueAt`, while
 * `CursorReadout` reads the samples of the first line directly. Fixed-point figures go through
 * `RoundTo` before they are formatted. `StatisticsText` prints `MarkerStats` as it finds them, so
 * `TProfile::CalcMarkerStats` has to run after a marker moves.
 */
#include "crosssection/core/readouts.h"

#include "platform/data/row_axis.h"
#include "platform/system/numbers.h"

#include <cmath>

namespace zr::crosssection {
namespace {

/// Rounded to `decimals`, half away from zero; a value that rounds to zero reads without a sign.
double RoundTo(double value, int decimals)
{
    const double shift = std::pow(10.0, decimals);
    // Adding 0.0 turns a negative zero into a positive one. With 3 decimals, -0.0004 becomes
    // round(-0.4) = -0.0, which would keep its minus sign in the text.
    return std::round(value * shift) / shift + 0.0;
}

QString Quantity(double value, int decimals, const QString& unit)
{
    return QString::number(RoundTo(value, decimals), 'f', decimals) + unit;
}

/// Words the displayed numbers of one column for the info lines.
struct TInfoFormat {
    // `Factor` leads from the base unit to the display unit, so dividing by it goes back: with nm
    // shown as µm it is 0.001, and 1.5 becomes 1500. In display units it is 1 and the number
    // stays.
    TInfoFormat(const TUnitChange& display, const QString& baseUnit, bool inDisplayUnits)
        : Unit(inDisplayUnits ? display.Unit : baseUnit), Factor(inDisplayUnits ? 1 : display.Factor)
    {}

    QString operator()(double displayed) const
    {
        // A magnitude of 1 or less changes to a smaller prefix, so 0.5 µm reads "500.0nm". The
        // converted number comes back unrounded, which is why `Quantity` still rounds it.
        const TLabelValue shown = FormatInfoValue(Unit, 1, 1.0, displayed / Factor);
        return Quantity(shown.Value, 1, shown.Unit);
    }

    QString Unit;
    double Factor;
};

QStringList RoughnessText(int number, const TCSLineData& line)
{
    // Member pointers let one loop read the same figure from `Stats` and `MarkerStats`. Skewness
    // and kurtosis are ratios, so they carry no unit.
    static constexpr struct {
        const char* Name;
        double TRoughnessStats::*Field;
        bool HasUnit;
    } Figures[] = {{"Zmean", &TRoughnessStats::Zmean, true},
                   {"Ra", &TRoughnessStats::Ra, true},
                   {"Rq", &TRoughnessStats::Rq, true},
                   {"Rsk", &TRoughnessStats::Rsk, false},
                   {"Rku", &TRoughnessStats::Rku, false}};

    QStringList text{QString::asprintf("Line %d (full : markers)", number)};
    for (const auto& [name, field, hasUnit] : Figures) {
        const QString figures = QString::asprintf("%s: %.3f : %.3f", name, RoundTo(line.Stats.*field, 3),
                                                  RoundTo(line.MarkerStats.*field, 3));
        text.append(hasUnit && !line.YDisplay.Unit.isEmpty() ? figures + ' ' + line.YDisplay.Unit : figures);
    }
    return text;
}

} // namespace

TLabelValue FormatInfoValue(const QString& unit, int digits, double threshold, double value)
{
    constexpr double Negligible = 1e-12;
    // The comparison is strict: a value equal to the threshold goes on to the prefix conversion.
    // Magnitudes decide, so negative heights are treated like positive ones.
    if (std::abs(value) > threshold)
        return {RoundTo(value, digits), unit};
    // Zero and rounding residue keep their unit; otherwise a height of 1e-15 would be given a tiny
    // prefix instead of reading as 0.
    if (std::abs(value) <= Negligible)
        return {value, unit};
    const TScaledValue scaled = ConvertPhisicalValue(value, unit);
    return {scaled.Value, scaled.Unit};
}

TInfoLines ComposeInfoLines(const TProfile& profile, const TValueAt& valueAt, bool inDisplayUnits)
{
    if (profile.Lines().empty())
        return {};
    const TCSLineData& first = profile.GetLine(0);
    const double a = profile.Marker(TMarker::A);
    const double b = profile.Marker(TMarker::B);
    const TInfoFormat distance(first.XDisplay, first.XUnit, inDisplayUnits);
    // `Covers` is asked first, so `valueAt` is not called for a distance that the line does not
    // reach.
    const auto heightAt = [&](int line, double x) { return profile.GetLine(line).Covers(x) ? valueAt(line, x) : 0; };

    QString steps;
    QString heightsA;
    QString heightsB;
    for (int i = 0; i < profile.GetLineCount(); ++i) {
        const TInfoFormat height(profile.GetLine(i).YDisplay, profile.GetLine(i).YUnit, inDisplayUnits);
        const double atA = heightAt(i, a);
        const double atB = heightAt(i, b);
        // The difference is taken from the unrounded heights and rounded once, so it can differ in
        // the last digit from the two heights as printed.
        steps += QString(" dz(%1)=%2;").arg(i + 1).arg(height(std::abs(atB - atA)));
        heightsA += QString(" z(%1)=%2;").arg(i + 1).arg(height(atA));
        heightsB += QString(" z(%1)=%2;").arg(i + 1).arg(height(atB));
    }

    const TInfoFormat firstHeight(first.YDisplay, first.YUnit, inDisplayUnits);
    const auto gapAt = [&](double x) {
        if (profile.GetLineCount() < 2)
            return firstHeight(0);
        // The other axis may have another prefix, and a height and a phase have no difference at all.
        const std::optional<double> toFirst = UnitFactor(profile.GetLine(1).YDisplay.Unit, first.YDisplay.Unit);
        // The second height is brought to the first line's display unit before subtracting: 500 nm
        // against 2 µm becomes 0.5, a gap of 1.5 µm. Units that do not convert give "-".
        return toFirst ? firstHeight(std::abs(heightAt(0, x) - heightAt(1, x) * *toFirst)) : QString("-");
    };
    // Each `arg` call with several strings fills its places in one pass, so a "%" inside an
    // inserted text is not taken for a place marker.
    return {
        QString("Difference between first two lines: x[a]=%1, dz[a]=%2;   x[b]=%3, dz[b]=%4")
            .arg(distance(a), gapAt(a), distance(b), gapAt(b)),
        QString("Difference between markers: dx=%1;%2").arg(distance(std::abs(a - b)), steps),
        QString("Absolute values: [a]-> x=%1; %2    [b]-> x=%3; %4").arg(distance(a), heightsA, distance(b), heightsB)};
}

QStringList StatisticsText(const TProfile& profile, const TValueAt& valueAt, const QString& labelsHeading)
{
    const QString rule(35, '-');
    QStringList text{"Statistic information:", rule};
    for (int i = 0; i < profile.GetLineCount(); ++i)
        text << RoughnessText(i + 1, profile.GetLine(i)) << rule;

    text << labelsHeading;
    for (int i = 0; i < profile.GetLineCount(); ++i) {
        const TCSLineData& line = profile.GetLine(i);
        text << line.Table.GetTableName() + ':';
        // Labels are numbered from 0 and start again for each line, whereas the lines in the
        // headings above count from 1.
        for (int number = 0; const TCSLabel& label : line.Labels)
            text << QString("%1: x=%2 z=%3")
                        .arg(QString::number(number++), Quantity(label.X, 1, line.XDisplay.Unit),
                             Quantity(valueAt(i, label.X), 1, line.YDisplay.Unit));
    }
    return text;
}

QStringList CalibrationText(const TCalibration& calibration)
{
    // The names bind by position, so they depend on the order of the members in `TCalibration`.
    // The forward cubic is printed as "01", the backward one as "10".
    const auto& [forward, backward] = calibration;
    return {QString(23, '-'),
            "Calibration coeff:",
            "y(x) = ax^3 + bx^2 + cx",
            QString::asprintf("a01=%E", forward.A),
            QString::asprintf("b01=%E", forward.B),
            QString::asprintf("c01=%E", forward.C),
            QString::asprintf("a10=%E", backward.A),
            QString::asprintf("b10=%E", backward.B),
            QString::asprintf("c10=%E", backward.C)};
}

QString CursorReadout(const TProfile& profile, double distance)
{
    if (profile.Lines().empty())
        return {};
    const TCSLineData& line = profile.GetLine(0);
    // The readout gives the distance of the sample found, not that of the cursor. A sample without
    // a finite height gives an empty text.
    const std::optional<int> row = FindSampleIndex(line.Curve, distance);
    if (!row || !std::isfinite(line.Curve.Y[*row]))
        return {};
    return QString("#%1: x:%2 z:%3")
        .arg(QString::number(*row), Quantity(line.Curve.X[*row], 3, line.XDisplay.Unit),
             Quantity(line.Curve.Y[*row], 3, line.YDisplay.Unit));
}

QString NodesText(const TSelPoints& nodes, const TSPMMatrixMinInfo& info, bool rowsFromTop)
{
    QStringList places;
    for (const TDPoint& node : nodes) {
        const TNodeReading reading = ReadNode(info, rowsFromTop, node);
        places << QString::asprintf("[%d;%d]", reading.Column, reading.Row);
    }
    return "Selection nodes: " + places.join(" - ");
}

} // namespace zr::crosssection
