/*
 * Brings a matrix's three axes into readable units and words the results as text. The constructor
 * converts once and gives the same report scales to the gauge and to the figures, so their lengths
 * and areas agree. A default-constructed object has no figures and answers with empty ones.
 */
#include "view2d/core/shown_matrix.h"

#include "platform/system/ansi_text.h"

#include <cmath>

namespace zr::view2d {

namespace {

TScaledRange ReadableRange(const TSPMAxisInfo& axis, int count)
{
    return CorrectAxisData({axis.StartPoint, AxisIndexToValue(axis, count - 1)}, FixedText(axis.Unit));
}

} // namespace

// The initializers build on each other in the order of declaration: the info is read from the
// matrix, and `Nx()` and `Ny()` read the info. Reordering the members in the class would break
// this.
TShownMatrix::TShownMatrix(IZRDataField* field, TRange zRange)
    : FMatrix(field), FMatrixInfo(FMatrix->GetSPMMatrixMinInfo()), FZRange(zRange),
      FX(ReadableRange(FMatrixInfo.X, Nx())), FY(ReadableRange(FMatrixInfo.Y, Ny())),
      FZ(CorrectAxisData(zRange, FixedText(FMatrixInfo.Z.Unit)))
{
    const auto toUnitOfX = [this](const TScaledRange& axis) {
        return axis.Factor * ConvertPhisicalValue(axis.Unit, FX.Unit).Factor;
    };
    FReportScales = {FX.Factor, toUnitOfX(FY), toUnitOfX(FZ)};
    FFigures = std::make_shared<TImageFigures>(FMatrix, FReportScales);
}

QString TShownMatrix::Title() const
{
    // The sides each in the prefix that suits them: two lines of a 10 µm scan are 39.1 nm apart, not 0.0 µm.
    // The heights keep the unit of the colour bar.
    const auto side = [](const TScaledRange& axis) {
        const TScaledValue span = ConvertPhisicalValue(std::abs(axis.Range.Span()), axis.Unit);
        return Fixed(span.Value, 1) + span.Unit;
    };
    const QString height = Fixed(std::abs(FZ.Range.Span()), 1) + FZ.Unit;
    return QString("%1 x %2 x %3 [%4 x %5]")
        .arg(side(FX), side(FY), height, QString::number(Nx()), QString::number(Ny()));
}

const TExtent& TShownMatrix::Areas() const
{
    static const TExtent none;
    return FFigures ? FFigures->Areas() : none;
}

const TRoughnessStats& TShownMatrix::Stats() const
{
    static const TRoughnessStats none;
    return FFigures ? FFigures->Stats() : none;
}

QString Fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return "-";
    // A value that rounds to zero is printed as plain 0, so that -0.0004 with three decimals gives
    // "0.000" and not "-0.000".
    const bool showsAsZero = std::abs(value) * std::pow(10, decimals) < 0.5;
    return QString::number(showsAsZero ? 0 : value, 'f', decimals);
}

} // namespace zr::view2d
