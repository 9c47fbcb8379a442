/*
 * Computes value ranges and histograms of data fields and paints the histograms. Counting is done
 * in 64 bits and then scaled to the caller's 16-bit bins, whose number sets the resolution.
 * `DrawHistogram` works on such counts alone and needs no field, taking its scale from
 * `GetArrayStats`.
 */
#include "host/services/obj_hd.h"

#include "platform/data/matrix_data.h"
#include "platform/data/table_data.h"
#include "platform/system/numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zr::host {

namespace {

constexpr QColor BarColor(0x9D, 0xB2, 0xC9);

std::vector<std::uint64_t> CountValues(const TPMatrixDataBase& matrix, TRect rect, TRange range, int bins)
{
    std::vector<std::uint64_t> counts(bins);
    std::vector<double> row(rect.Columns());
    // A flat matrix has no span to divide by; the factor 0 then sends its values to bin 0.
    const double binsPerUnit = range.Span() > 0 ? bins / range.Span() : 0;
    for (int y = rect.Top; y <= rect.Bottom; ++y) {
        matrix.ReadRow(y, row, rect.Left);
        for (const double value : row) {
            // NaN and infinity have no bin. With 4 bins over 0 to 4, the value 2.5 goes to bin 2,
            // and 4 would give index 4, which is limited to 3.
            if (std::isfinite(value))
                ++counts[TruncToIndex((value - range.Min) * binsPerUnit, 0, bins - 1)];
        }
    }
    return counts;
}

} // namespace

std::optional<TRange> TObjHD::GetRange(IZRDataField* field, std::optional<TRect> area)
{
    return TPZRMatrixData(field)->GetRange(area);
}

std::optional<TRange> TObjHD::GetColumnRange(IZRDataField* table, int column)
{
    return TPTableData(table).GetColumnRange(column);
}

bool TObjHD::GetHistogram(IZRDataField* field, std::span<std::uint16_t> counts, std::optional<TRect> area)
{
    // Cleared before the checks, so that an early return leaves zeros.
    std::ranges::fill(counts, 0);
    const TPZRMatrixData matrix = field;
    const std::optional<TRange> range = matrix->GetRange(area);
    if (!range || counts.empty())
        return false;

    const std::vector<std::uint64_t> exact =
        CountValues(*matrix, matrix->ClampArea(area), *range, static_cast<int>(counts.size()));
    constexpr std::uint64_t limit = std::numeric_limits<std::uint16_t>::max();
    // Never below 65535, so smaller counts pass unchanged. Larger ones shrink by a common factor,
    // rounded up: with a largest count of 119998, 40000 becomes 21846 and 1 stays 1.
    const std::uint64_t largest = std::max(std::ranges::max(exact), limit);
    std::ranges::transform(exact, counts.begin(), [largest](std::uint64_t count) {
        return static_cast<std::uint16_t>((count * limit + largest - 1) / largest);
    });
    return true;
}

void TObjHD::DrawHistogram(std::span<const std::uint16_t> counts, QPainter& painter, const QRect& area)
{
    const int largest = GetArrayStats(counts).Largest;
    if (largest == 0 || area.isEmpty())
        return;
    // The lower edge of a bin, counted up from the bottom. For 2 bins in the rows 1 and 2, the
    // edges are 3, 2 and 1.
    const auto edge = [&](std::size_t bin) {
        return area.bottom() + 1 - static_cast<int>(bin * area.height() / counts.size());
    };
    for (std::size_t bin = 0; bin < counts.size(); ++bin) {
        // Bins that share a row of pixels are drawn over each other, so the longest shows.
        const int top = std::min(edge(bin + 1), edge(bin) - 1);
        // Rounded up, so that a count above 0 paints at least one pixel.
        const int length = TruncToInt(std::ceil(static_cast<double>(counts[bin]) * area.width() / largest));
        if (length > 0)
            painter.fillRect(area.left(), top, length, edge(bin) - top, BarColor);
    }
}

TCountStats TObjHD::GetArrayStats(std::span<const std::uint16_t> counts)
{
    // `minmax` needs at least one element, and the mean a divisor other than 0.
    if (counts.empty())
        return {};
    const auto [smallest, largest] = std::ranges::minmax(counts);
    return {smallest, largest, std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size())};
}

} // namespace zr::host
