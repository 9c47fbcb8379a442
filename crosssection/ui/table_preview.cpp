/*
 * Draws a small picture of a table's default columns into the bitmap of a preview record.
 * `DrawTableDataPreview` picks the columns, `TPreviewAxis` scales each one from its value range to
 * pixels, and `Polyline` joins the scaled rows. The X axis is made once and shared by both curves,
 * while each curve gets its own Y scale.
 */
#include "crosssection/ui/table_preview.h"

#include "api/statistics.h"
#include "framework/module.h"
#include "platform/data/table_data.h"
#include "platform/system/numbers.h"

#include <QPainter>

#include <cmath>

namespace zr::crosssection {
namespace {

/// A column, spread over a number of pixels.
struct TPreviewAxis {
    // A column from 2 to 12 over 200 pixels gets the factor 20, so the value 7 lands on pixel 100.
    // A span of zero would divide by zero, so the factor is then 1. `Factor` reads `Range` and
    // must stay declared after it.
    TPreviewAxis(IObjHD& statistics, const TPTableData& table, int column, int pixels)
        : Values(table.GetColumn(column)),
          Range(statistics.GetColumnRange(table.GetField(), column).value_or(TRange{})),
          Factor(Range.Span() > 0 ? pixels / Range.Span() : 1)
    {}

    double operator[](std::size_t row) const { return (Values[row] - Range.Min) * Factor; }

    std::span<const float> Values;
    TRange Range;
    double Factor;
};

QPolygon Polyline(const TPreviewAxis& x, const TPreviewAxis& y, int height)
{
    QPolygon points;
    for (std::size_t row = 0; row < std::min(x.Values.size(), y.Values.size()); ++row) {
        const QPoint point(TruncToInt(x[row]), TruncToInt(height - y[row]));
        // The sum is finite only if both coordinates are, so one test drops rows with a gap in
        // either. Neighbouring rows on the same pixel are kept once, which keeps long tables short
        // to draw.
        if (std::isfinite(x[row] + y[row]) && (points.isEmpty() || point != points.back()))
            points << point;
    }
    return points;
}

} // namespace

void DrawTableDataPreview(TFieldPreviewRecord& record)
{
    const TPTableData table(record.Field);
    auto* statistics = FindService<IObjHD>();
    if (record.Done || !record.Bitmap || record.Bitmap->isNull() || !table || !statistics)
        return;

    const auto columnOf = [&table](TDefAxis axis, int fallback) {
        // A negative index means that the table names no default column for the axis.
        return table.GetDefAxisIdx(axis) < 0 ? fallback : table.GetDefAxisIdx(axis);
    };
    // The painter works in device-independent units: a bitmap 400 pixels wide with a pixel ratio
    // of 2 is drawn as 200 wide.
    const QSize size = record.Bitmap->deviceIndependentSize().toSize();
    const TPreviewAxis x(*statistics, table, columnOf(TDefAxis::Bottom, 0), size.width());
    QPainter painter(record.Bitmap);
    const auto draw = [&](int column, Qt::GlobalColor color) {
        painter.setPen(color);
        painter.drawPolyline(Polyline(x, TPreviewAxis(*statistics, table, column, size.height()), size.height()));
    };
    draw(columnOf(TDefAxis::Left, 1), Qt::red);
    if (const int right = table.GetDefAxisIdx(TDefAxis::Right); right >= 0)
        draw(right, Qt::blue);
    record.Done = true;
}

} // namespace zr::crosssection
