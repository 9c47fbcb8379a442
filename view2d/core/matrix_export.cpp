/*
 * Turns a matrix into a text table or a picture. SaveSampleList reads each row twice, raw and as
 * heights, and streams a line for each sample through WriteFileSafely. RenderGradient works on the
 * stored samples in their own type, gathers block means and the overall ends in one visit, and
 * applies the Z scale only afterwards, once for each pixel.
 */
#include "view2d/core/matrix_export.h"

#include "platform/data/text_format.h"
#include "platform/system/ansi_text.h"
#include "platform/system/color_interpolation.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zr::view2d {

namespace {

// A minimum: leftJustified pads shorter texts but does not cut longer ones, which push the rest of
// their line to the right.
constexpr int CellWidth = 15;

} // namespace

TStatus SaveSampleList(const QString& path, const QStringList& heading, const TPMatrixDataBase& matrix)
{
    const TSPMMatrixMinInfo info = matrix.GetSPMMatrixMinInfo();
    const QString rule(51, '=');
    const auto title = [](const TSPMAxisInfo& axis) {
        return (FixedText(axis.Name) + ',' + FixedText(axis.Unit)).leftJustified(CellWidth);
    };
    return WriteFileSafely(path, [&](QIODevice& file) {
        QTextStream out(&file);
        out << heading.join('\n') << '\n' << rule << '\n';
        out << title(info.X) << ' ' << title(info.Y) << ' ' << title(info.Z) << '\n' << rule << '\n';
        // Positions come from float scales, so a float's digits give them back.
        const auto position = [](const TSPMAxisInfo& axis, int index) {
            return ExactText(static_cast<float>(AxisIndexToValue(axis, index))).leftJustified(CellWidth);
        };
        // Takes the raw sample along with its height for each text, which is why both rows are
        // read below.
        const TSampleText heights(matrix);
        std::vector<double> raw(info.Nx);
        std::vector<double> values(info.Nx);
        for (int row = 0; row < info.Ny; ++row) {
            matrix.ReadRawRow(row, raw);
            matrix.ReadRow(row, values);
            const QString y = position(info.Y, row);
            for (int column = 0; column < info.Nx; ++column) {
                out << position(info.X, column) << ' ' << y << ' '
                    << heights.Text(raw[column], values[column]).leftJustified(CellWidth) << '\n';
            }
        }
        return true;
    });
}

QImage RenderGradient(const TPMatrixDataBase& matrix, std::optional<TRange> range, TColor bottom, TColor top, int step)
{
    // Each pixel is the mean of the finite samples of its block, summed up in one pass over the stored rows, which
    // also finds their range. The heights are a linear function of the stored samples, so the means and the ends
    // of the range are made heights once they are all known, and then coloured.
    step = std::max(step, 1);
    const int nx = matrix.GetNx();
    const int ny = matrix.GetNy();
    // Rounded up, so that a partial block at the right or bottom edge gets its own pixel: 10
    // columns at step 4 give (10 + 3) / 4 = 3 pixels, the last from columns 8 and 9 alone.
    QImage picture((nx + step - 1) / step, (ny + step - 1) / step, QImage::Format_RGB32);
    const int width = picture.width();
    double lowest = std::numeric_limits<double>::infinity();
    // The ends start crossed, infinity below and minus infinity above, so the first finite sample
    // replaces both. If they are still crossed after the pass, there was no finite sample.
    double highest = -lowest;
    std::vector<double> means(static_cast<std::size_t>(width) * picture.height());
    std::vector<double> sums(width);
    std::vector<int> counts(width);
    matrix.VisitSamples([&]<class T>(std::span<const T> samples) {
        for (int y = 0; y < picture.height(); ++y) {
            std::ranges::fill(sums, 0.0);
            std::ranges::fill(counts, 0);
            for (int sample = y * step; sample < std::min((y + 1) * step, ny); ++sample) {
                const T* const row = samples.data() + static_cast<std::size_t>(sample) * nx;
                for (int block = 0; block < width; ++block) {
                    const int first = block * step;
                    const int end = std::min(first + step, nx);
                    double sum = 0;
                    // Local copies for the reduction. They start from the ends found so far and
                    // are written back after the block.
                    double low = lowest;
                    double high = highest;
#pragma omp simd reduction(+ : sum) reduction(min : low) reduction(max : high)
                    for (int x = first; x < end; ++x) {
                        const auto value = static_cast<double>(row[x]);
                        sum += value;
                        low = std::min(low, value);
                        high = std::max(high, value);
                    }
                    // A sample that is not finite spoils the sum, and maybe the ends, which are then made of the
                    // others.
                    int count = end - first;
                    // One test for the whole stretch: a NaN or an infinity among the samples
                    // always leaves the sum not finite. The slower loop with a test for each
                    // sample then runs for this stretch only.
                    if (!std::isfinite(sum)) {
                        sum = 0;
                        count = 0;
                        // Back to the ends before this stretch, since an infinite sample may
                        // already have entered low or high.
                        low = lowest;
                        high = highest;
                        for (int x = first; x < end; ++x) {
                            const auto value = static_cast<double>(row[x]);
                            if (std::isfinite(value)) {
                                sum += value;
                                low = std::min(low, value);
                                high = std::max(high, value);
                                ++count;
                            }
                        }
                    }
                    // Sums and counts build up over the up to `step` rows of the block, so the
                    // mean weighs each finite sample equally, however they are spread over the
                    // rows.
                    sums[block] += sum;
                    counts[block] += count;
                    lowest = low;
                    highest = high;
                }
            }
            for (int x = 0; x < width; ++x) {
                // A block without finite samples has no mean, and NaN marks it.
                means[static_cast<std::size_t>(y) * width + x] =
                    counts[x] > 0 ? sums[x] / counts[x] : std::numeric_limits<double>::quiet_NaN();
            }
        }
    });

    const TSPMAxisInfo& z = matrix.GetZAxis();
    if (!range) {
        const double low = AxisIndexToValue(z, lowest);
        const double high = AxisIndexToValue(z, highest);
        // A negative Z scale turns the order round, so the ends are sorted again after conversion.
        // Without finite samples the default range is used.
        range = lowest <= highest ? TRange{std::min(low, high), std::max(low, high)} : TRange{};
    }
    // Zero for a flat range avoids a division by zero and gives every finite mean the fraction 0.
    // For a range of 2 to 10 it is 0.125, so a mean of 4 lies at (4 - 2) * 0.125 = 0.25 of the way
    // from bottom to top.
    const double perUnit = range->Span() > 0 ? 1 / range->Span() : 0;
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const double* const rowMeans = means.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const double mean = AxisIndexToValue(z, rowMeans[x]);
            pixels[x] = InterpolationColorBytes(bottom, top, (mean - range->Min) * perUnit).ToRgb();
        }
    }
    return picture;
}

} // namespace zr::view2d
