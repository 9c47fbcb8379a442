#include "view2d/core/cursor_info.h"

#include "platform/system/ansi_text.h"

namespace zr::view2d {

TCursorInfo DescribeSample(const TShownMatrix& image, TPoint sample, int shownRow)
{
    const TSPMMatrixMinInfo& info = image.Info();
    const double x = AxisIndexToValue(info.X, sample.X);
    const double y = AxisIndexToValue(info.Y, shownRow);
    const double z = image.Matrix()->GetValue(sample.X, sample.Y);
    const auto stored = [](double value, const TSPMAxisInfo& axis) { return Fixed(value) + FixedText(axis.Unit); };
    const auto readable = [](double value, const TSPMAxisInfo& axis, const char* gap) {
        const TScaledValue scaled = ConvertPhisicalValue(value, FixedText(axis.Unit));
        return Fixed(scaled.Value) + gap + scaled.Unit;
    };
    return {
        .MatrixPosition = QString("%1 x %2").arg(sample.X).arg(shownRow),
        .FieldPosition = readable(x, info.X, " ") + " x " + readable(y, info.Y, " "),
        .Value = readable(z, info.Z, ""),
        .Status = QString("[%1;%2] X:%3; Y:%4 Z:%5")
                      .arg(sample.X)
                      .arg(shownRow)
                      .arg(stored(x, info.X), stored(y, info.Y), stored(z, info.Z)),
    };
}

} // namespace zr::view2d
