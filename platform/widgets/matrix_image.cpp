#include "platform/widgets/matrix_image.h"

#include "platform/system/numbers.h"
#include "platform/widgets/title_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zr {

namespace {

void ColorGrey(std::span<const double> values, std::span<QRgb> colors, double low, double high)
{
    const double levelsPerUnit = high > low ? 255 / (high - low) : 0;
    std::ranges::transform(values, colors.begin(), [=](double value) {
        const int level = RoundToIndex((value - low) * levelsPerUnit, 0, 255);
        return qRgb(level, level, level);
    });
}

/// The first pixel at or after the data coordinate `at`, where `count` samples cover `length` pixels.
int FirstPixel(double at, int count, int length)
{
    constexpr double RoundingSlack = 1e-6;
    return count > 0 ? TruncToInt(std::ceil(at * length / count - RoundingSlack)) : 0;
}

} // namespace

void TGQMatrixImage::SetNewData(std::vector<double> values, int nx, int ny)
{
    const bool fits = nx > 0 && ny > 0 && std::ssize(values) == std::ptrdiff_t{nx} * ny;
    if (!fits)
        return SetDataBitmap({});
    FValues = std::move(values);
    FSize = {nx, ny};
    Recolor();
}

bool TGQMatrixImage::UpdateDataRect(std::span<const double> values, const TRect& cells)
{
    if (FValues.empty() || cells != cells.ClampedTo(Nx(), Ny()))
        return false;
    const std::ptrdiff_t columns = cells.Columns();
    if (std::ssize(values) != columns * cells.Rows())
        return false;

    for (int row = cells.Top; row <= cells.Bottom; ++row)
        std::copy_n(&values[(row - cells.Top) * columns], columns, &FValues[std::ptrdiff_t{row} * Nx() + cells.Left]);

    const auto beyondGrey = [this](double value) { return value < FGreyLow || value > FGreyHigh; };
    if (FColorsStale || (!OnGetValueColor && std::ranges::any_of(values, beyondGrey))) {
        Recolor();
    } else {
        ColorCells(QRect(cells.Left, cells.Top, cells.Columns(), cells.Rows()));
        Redraw();
    }
    return true;
}

void TGQMatrixImage::Recolor()
{
    FColorsStale = !FValues.empty();
    Redraw();
}

const QImage& TGQMatrixImage::DataBitmap()
{
    if (std::exchange(FColorsStale, false)) {
        if (FDataBitmap.size() != FSize)
            FDataBitmap = QImage(FSize, QImage::Format_RGB32);
        if (!OnGetValueColor)
            FindGreyRange();
        ColorCells(FDataBitmap.rect());
    }
    return FDataBitmap;
}

void TGQMatrixImage::SetDataBitmap(QImage bitmap)
{
    FValues = std::vector<double>();
    FDataBitmap = std::move(bitmap).convertToFormat(QImage::Format_RGB32);
    FSize = FDataBitmap.size();
    FScaled = {};
    Recolor();
}

void TGQMatrixImage::SetBilinearInterpolation(bool on)
{
    if (std::exchange(FBilinear, on) == on)
        return;
    FScaled = {};
    Redraw();
}

void TGQMatrixImage::SetTitle(const QString& title)
{
    FTitle = title;
    InvalidateLayout();
}

void TGQMatrixImage::SetColor(TColor color)
{
    if (color != Color())
        Recolor();
    TGQAxisImage::SetColor(color);
}

QPoint TGQMatrixImage::DataToPixel(TDPoint point) const
{
    const QRect area = DataRect();
    return area.topLeft() + QPoint(FirstPixel(point.x, Nx(), area.width()), FirstPixel(point.y, Ny(), area.height()));
}

TDPoint TGQMatrixImage::PixelToData(QPoint pixel) const
{
    const QRect area = DataRect();
    const QPointF offset = pixel - area.topLeft();
    return {offset.x() * Nx() / area.width(), offset.y() * Ny() / area.height()};
}

QRect TGQMatrixImage::CellsToPixels(const TRect& cells) const
{
    const QPoint first = DataToPixel({static_cast<double>(cells.Left), static_cast<double>(cells.Top)});
    const QPoint extent = DataToPixel({cells.Right + 1.0, cells.Bottom + 1.0}) - first;
    return {first, QSize(extent.x(), extent.y()).expandedTo({1, 1})};
}

QMargins TGQMatrixImage::Margins() const
{
    return TGQAxisImage::Margins() + QMargins(0, FTitle.isEmpty() ? 0 : fontMetrics().height(), 0, 0);
}

void TGQMatrixImage::Draw(QPainter& painter)
{
    TGQAxisImage::Draw(painter);

    // Centred over the samples, and moved aside as far as it takes to fit the widget.
    QRect box(0, TGQAxisImage::Margins().top(), std::min(fontMetrics().horizontalAdvance(FTitle) + 4, width()),
              fontMetrics().height());
    box.moveLeft(std::clamp(DataRect().center().x() - box.width() / 2, 0, width() - box.width()));
    painter.setPen(InkColor().ToQColor());
    DrawTitleText(painter, box, FTitle);
}

void TGQMatrixImage::DrawGraph(QPainter& painter, const QRect& plot)
{
    if (!DataBitmap().isNull())
        painter.drawImage(plot, ScaledBitmap(plot.size() * painter.device()->devicePixelRatioF()));
}

void TGQMatrixImage::FindGreyRange()
{
    FGreyLow = std::numeric_limits<double>::infinity();
    FGreyHigh = -FGreyLow;
    for (const double value : FValues) {
        if (std::isfinite(value)) {
            FGreyLow = std::min(FGreyLow, value);
            FGreyHigh = std::max(FGreyHigh, value);
        }
    }
}

void TGQMatrixImage::ColorCells(const QRect& cells)
{
    if (FDataBitmap.isNull())
        return;
    const QRgb background = Color().ToRgb();
    const auto count = static_cast<std::size_t>(cells.width());
    auto* const pixels = reinterpret_cast<QRgb*>(FDataBitmap.bits());
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const std::ptrdiff_t first = std::ptrdiff_t{row} * Nx() + cells.left();
        const std::span<const double> values(&FValues[first], count);
        const std::span<QRgb> colors(pixels + first, count);
        if (OnGetValueColor)
            OnGetValueColor(cells.left(), row, values, colors);
        else
            ColorGrey(values, colors, FGreyLow, FGreyHigh);
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isfinite(values[i]))
                colors[i] = background;
        }
    }
    FUnscaledCells |= cells;
}

const QImage& TGQMatrixImage::ScaledBitmap(QSize size)
{
    if (size == FSize) {
        FScaled = {};
        return FDataBitmap;
    }
    QRect cells = std::exchange(FUnscaledCells, {});
    if (FScaled.size() != size) {
        FScaled = QImage(size, QImage::Format_RGB32);
        cells = FDataBitmap.rect();
    }
    if (cells.isEmpty() || FScaled.isNull())
        return FScaled;

    const auto toPixels = QTransform::fromScale(1.0 * size.width() / Nx(), 1.0 * size.height() / Ny());
    if (FBilinear && std::min(toPixels.m11(), toPixels.m22()) < 0.5) {
        // Interpolation would skip samples and give moiré; this averages them.
        FScaled = FDataBitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return FScaled;
    }
    QPainter painter(&FScaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FBilinear);
    // A sample colours the pixels up to the middle of its neighbours.
    painter.setClipRect(toPixels.mapRect(QRectF(cells.adjusted(-1, -1, 1, 1))).toAlignedRect());
    painter.drawImage(FScaled.rect(), FDataBitmap);
    return FScaled;
}

} // namespace zr
