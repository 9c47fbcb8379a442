#include "view2d/core/cursor_info.h"

#include "platform/system/ansi_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zr::view2d {

namespace {

constexpr const char* PositionGap = " ";

QString Readable(double value, const QString& unit, const char* gap)
{
    const TScaledValue scaled = ConvertPhisicalValue(value, unit);
    return Fixed(scaled.Value) + gap + scaled.Unit;
}

/// The values of an axis from its first sample to its last.
TRange AxisRange(const TSPMAxisInfo& axis, int count)
{
    const double first = AxisIndexToValue(axis, 0);
    const double last = AxisIndexToValue(axis, std::max(count - 1, 0));
    return {std::min(first, last), std::max(first, last)};
}

/// Values of `range` whose texts take every shape that a text of the range can take: its sign, its count
/// of digits and its unit prefix. Within one prefix a number has the most digits just below a power of
/// ten, so these are the values just below each power of ten that the range holds, its ends and zero.
std::vector<double> ShapeValues(TRange range)
{
    // Far beyond the prefixes at both ends, where the ends of the range alone are the widest.
    constexpr int farthestDecade = 40;
    constexpr double justBelow = 1 - 1e-6;
    std::vector<double> values{range.Min, range.Max};
    if (range.Min < 0 && range.Max > 0)
        values.push_back(0);
    for (int decade = -farthestDecade; decade <= farthestDecade; ++decade) {
        const double below = std::pow(10.0, decade) * justBelow;
        for (const double value : {below, -below}) {
            if (range.Min <= value && value <= range.Max)
                values.push_back(value);
        }
    }
    return values;
}

QString Widest(TRange range, const QString& unit, const char* gap, const std::function<int(const QString&)>& width)
{
    QString widest;
    int widestWidth = -1;
    for (const double value : ShapeValues(range)) {
        QString text = Readable(value, unit, gap);
        if (const int textWidth = width(text); textWidth > widestWidth) {
            widestWidth = textWidth;
            widest = std::move(text);
        }
    }
    return widest;
}

} // namespace

TCursorInfo DescribeSample(const TShownMatrix& image, TPoint sample, int shownRow)
{
    const TSPMMatrixMinInfo& info = image.Info();
    const double x = AxisIndexToValue(info.X, sample.X);
    const double y = AxisIndexToValue(info.Y, shownRow);
    const double z = image.Matrix()->GetValue(sample.X, sample.Y);
    const auto stored = [](double value, const TSPMAxisInfo& axis) { return Fixed(value) + FixedText(axis.Unit); };
    return {
        .MatrixPosition = QString("%1 x %2").arg(sample.X).arg(shownRow),
        .FieldPosition =
            Readable(x, FixedText(info.X.Unit), PositionGap) + " x " + Readable(y, FixedText(info.Y.Unit), PositionGap),
        .Value = Readable(z, FixedText(info.Z.Unit), ""),
        .Status = QString("[%1;%2] X:%3; Y:%4 Z:%5")
                      .arg(sample.X)
                      .arg(shownRow)
                      .arg(stored(x, info.X), stored(y, info.Y), stored(z, info.Z)),
    };
}

TReadoutRanges ReadoutRanges(const TShownMatrix& image)
{
    const TSPMMatrixMinInfo& info = image.Info();
    return {
        .LastColumn = std::max(image.Nx() - 1, 0),
        .LastRow = std::max(image.Ny() - 1, 0),
        .X = AxisRange(info.X, image.Nx()),
        .Y = AxisRange(info.Y, image.Ny()),
        .Z = image.ZRange(),
        .UnitX = FixedText(info.X.Unit),
        .UnitY = FixedText(info.Y.Unit),
        .UnitZ = FixedText(info.Z.Unit),
    };
}

TCursorInfo WidestReadouts(const TReadoutRanges& ranges, const std::function<int(const QString&)>& width)
{
    return {
        .MatrixPosition = QString("%1 x %2").arg(ranges.LastColumn).arg(ranges.LastRow),
        .FieldPosition = Widest(ranges.X, ranges.UnitX, PositionGap, width) + " x "
                         + Widest(ranges.Y, ranges.UnitY, PositionGap, width),
        .Value = Widest(ranges.Z, ranges.UnitZ, "", width),
        .Status = {},
    };
}

} // namespace zr::view2d
