/*
 * Pairs the samples of two images and draws the pairs as a scatter diagram. Construction copies
 * both images and walks once over the common area to find the ranges; drawing walks over it again
 * and scales each pair by those ranges. Both walks use the same row visitor, so the ranges always
 * fit the points drawn.
 */
#include "analysis/compare/core/point_pairs.h"

#include "platform/data/data_set.h"
#include "platform/data/value_range.h"

#include <cmath>

namespace zr::compare {

namespace {

/// Spreads a range over `length` pixels; an empty range lies in the middle.
class TPixelScale {
public:
    // The highest value lands on the last pixel: a range of 0 to 10 over 101 pixels has scale 10,
    // and 10 becomes 100.5, cut to 100. The added half rounds to the nearest pixel. An empty range
    // has scale 0 and puts everything at pixel 50.
    TPixelScale(TRange range, int length)
        : FRange(range), FScale(range.Span() > 0 ? (length - 1) / range.Span() : 0),
          FOrigin(range.Span() > 0 ? 0.5 : (length - 1) / 2.0)
    {}

    // Both comparisons fail for NaN, so a missing sample is never turned into a pixel.
    bool Holds(double value) const { return value >= FRange.Min && value <= FRange.Max; }
    /// Of a value that it holds.
    int PixelOf(double value) const { return static_cast<int>((value - FRange.Min) * FScale + FOrigin); }
    // A span from -1e308 to 1e308 overflows to infinity, and a tiny span can make the scale
    // infinite. Neither gives a pixel that can be converted to int.
    bool IsUsable() const { return std::isfinite(FRange.Span()) && std::isfinite(FScale); }

private:
    TRange FRange;
    double FScale;
    double FOrigin;
};

/// A copy in a data set that only the copy keeps alive.
TPZRMatrixData Snapshot(const TPZRMatrixData& image)
{
    if (!image)
        return {};
    const std::span<const std::byte> samples = image->GetSamples();
    return TPMatrixDataBase::CreateZRMatrixData(TZRDataSet::Create(), {}, {}, image->GetSPMMatrixMinInfo(),
                                                {samples.begin(), samples.end()});
}

} // namespace

TPointPairs::TPointPairs(const TPZRMatrixData& first, const TPZRMatrixData& second, const TComparison& comparison)
    : FFirst(Snapshot(first)), FSecond(Snapshot(second)), FComparison(comparison)
{
    // The two ranges are gathered separately: a finite y still widens its range when its x is NaN,
    // although that pair is not drawn.
    ForEachRow([this](std::span<const double> x, std::span<const double> y) {
        FXRange = UniteRanges(FXRange, FiniteRange(x));
        FYRange = UniteRanges(FYRange, FiniteRange(y));
    });
}

void TPointPairs::ForEachRow(const TRowVisitor& visit) const
{
    // A difference needs the sample before, which must lie in the area too.
    const int backX = !FComparison.Absolute && FComparison.DirectionX;
    const int backY = !FComparison.Absolute && !FComparison.DirectionX;
    const TRect area{std::max(FComparison.Area.Left, 0) + backX, std::max(FComparison.Area.Top, 0) + backY,
                     std::min({FComparison.Area.Right, FFirst->GetNx() - 1, FSecond->GetNx() - 1}),
                     std::min({FComparison.Area.Bottom, FFirst->GetNy() - 1, FSecond->GetNy() - 1})};
    // A negative column count would become a huge vector size. Missing rows need no check, as the
    // loop then does not run.
    if (area.Columns() <= 0)
        return;

    std::vector<double> values(area.Columns());
    std::vector<double> others(area.Columns());
    for (int y = area.Top; y <= area.Bottom; ++y) {
        FFirst->ReadRow(y, values, area.Left);
        if (!FComparison.Absolute) {
            FFirst->ReadRow(y - backY, others, area.Left - backX);
            std::ranges::transform(values, others, values.begin(), std::minus());
        }
        // The buffer held the neighbouring samples until the difference was formed, so the second
        // image is read only now. Both buffers are reused for the next row, and a visitor must not
        // keep the spans.
        FSecond->ReadRow(y, others, area.Left);
        visit(values, others);
    }
}

QImage DrawScatter(const TPointPairs& pairs, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const TPixelScale across(pairs.XRange().value_or(TRange()), size.width());
    const TPixelScale up(pairs.YRange().value_or(TRange()), size.height());
    if (picture.isNull() || !across.IsUsable() || !up.IsUsable())
        return picture;

    const std::ptrdiff_t width = size.width();
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    pairs.ForEachRow([=](std::span<const double> x, std::span<const double> y) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Picture rows run downwards, so the vertical pixel is flipped to put large values at
            // the top. Rows of 32-bit pixels have no padding, which makes the width the row step.
            if (across.Holds(x[i]) && up.Holds(y[i]))
                pixels[(size.height() - 1 - up.PixelOf(y[i])) * width + across.PixelOf(x[i])] = clRed.ToRgb();
        }
    });

    // The rims wait until all dots are set. They replace only clear pixels, so no dot is covered
    // by a neighbour's rim, and black pixels grow no rim of their own.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (pixels[y * width + x] != clRed.ToRgb())
                continue;
            const TRect rim = TRect{x - 1, y - 1, x + 1, y + 1}.ClampedTo(size.width(), size.height());
            for (int row = rim.Top; row <= rim.Bottom; ++row)
                std::ranges::replace(std::span(&pixels[row * width + rim.Left], rim.Columns()), QRgb{0},
                                     clBlack.ToRgb());
        }
    }
    return picture;
}

} // namespace zr::compare
