/*
 * Works out the proportions of a surface and the texts for its axes and information lines. A
 * surface scale builds one axis scale per direction from the matrix header. Each keeps its length
 * in the original unit for calculations, and a converted range for labels and title.
 */
#include "view3d/core/surface_scale.h"

#include "framework/core/roughness.h"
#include "platform/system/ansi_text.h"
#include "platform/system/numbers.h"

#include <algorithm>
#include <cmath>

namespace zr::view3d {

namespace {

/// Headers hold floats, whose 10 may be 9.9999998.
constexpr double FloatSlack = 1.000001;

// Prints what would round to zero as plain zero, so -0.04 at one decimal gives "0.0" and not
// "-0.0". Infinities and NaN also print as zero.
QString Fixed(double value, int decimals = 1)
{
    const bool roundsToZero = std::abs(value) * std::pow(10, decimals) < 0.5;
    return QString::number(std::isfinite(value) && !roundsToZero ? value : 0, 'f', decimals);
}

TAxisScale SideScale(const TSPMAxisInfo& axis, int count)
{
    // The far end is at index `count`, not `count` - 1, so 256 samples span 256 spacings.
    return {FixedText(axis.Name), {AxisIndexToValue(axis, 0), AxisIndexToValue(axis, count)}, FixedText(axis.Unit)};
}

} // namespace

TAxisScale::TAxisScale(QString name, TRange range, const QString& unit)
    : FName(std::move(name)), FUnit(unit), FLength(std::abs(range.Span())), FShown(CorrectAxisData(range, unit))
{}

QString TAxisScale::Label(double share) const
{
    if (share == 0 && StartsAtZero())
        return "0";
    // Two digits of the length, so that the labels differ also on a short side far from 0.
    const double length = std::abs(FShown.Range.Span()) * FloatSlack;
    // A length of 2.5 gets one decimal and 0.25 gets two. The slack lifts 9.9999998 past 10, which
    // then gets none. Zero is kept away from the logarithm.
    const int decimals = length > 0 ? TruncToIndex(1 - std::floor(std::log10(length)), 0, 6) : 1;
    return Fixed(std::lerp(FShown.Range.Min, FShown.Range.Max, share), decimals);
}

QString TAxisScale::Title() const
{
    return FName + ',' + FShown.Unit;
}

QString TAxisScale::LengthText() const
{
    const TScaledValue length = ConvertPhisicalValue(FLength, FUnit);
    return Fixed(length.Value) + length.Unit;
}

double TAxisScale::LengthIn(const QString& unit) const
{
    return FLength * UnitFactor(FUnit, unit).value_or(1);
}

TSurfaceScale::TSurfaceScale(const TSPMMatrixMinInfo& header, int heightSteps)
    : ExtentX(std::min(1.0 * header.Nx / header.Ny, 1.0)), ExtentY(std::min(1.0 * header.Ny / header.Nx, 1.0)),
      X(SideScale(header.X, header.Nx)), Y(SideScale(header.Y, header.Ny)),
      Z("Z", {0, heightSteps * std::abs(double{header.Z.Scale})}, FixedText(header.Z.Unit))
{}

std::optional<double> TSurfaceScale::SideToHeight() const
{
    // A zero height makes the quotient infinite or NaN, which the next line turns into nothing.
    const double ratio = std::max(X.LengthIn(Z.Unit()), Y.LengthIn(Z.Unit())) / Z.LengthIn(Z.Unit());
    return std::isfinite(ratio) ? std::optional(ratio) : std::nullopt;
}

QStringList TSurfaceScale::InfoLines(double surfaceScale, const TRoughnessStats& stats) const
{
    // With a side 100 times the height and a scale of 0.3, this shows 30.0.
    const QString exaggeration = Fixed(surfaceScale * SideToHeight().value_or(1));
    return {QString("X:%1  Y:%2  Z:%3 [%4:1]").arg(X.LengthText(), Y.LengthText(), Z.LengthText(), exaggeration),
            QString("Ra: %1%3  Rq: %2%3").arg(Fixed(stats.Ra), Fixed(stats.Rq), Z.Unit())};
}

} // namespace zr::view3d
