#include "view2d/core/matrix_export.h"

#include "platform/data/mean_pyramid.h"
#include "platform/data/text_format.h"
#include "platform/system/ansi_text.h"
#include "platform/system/color_interpolation.h"
#include "platform/system/numbers.h"
#include "platform/system/safe_file.h"

#include <QTextStream>

#include <algorithm>

namespace zr::view2d {

namespace {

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

QImage RenderGradient(const TPMatrixDataBase& matrix, TRange range, TColor bottom, TColor top, int step)
{
    // Each pixel is the mean of the samples it covers, from the level of 2 x 2 means of that many samples.
    int level = 0;
    while ((2 << level) <= step)
        ++level;
    TMeanPyramid pyramid(matrix.GetNx(), matrix.GetNy(), [&matrix](int row, int column, std::span<double> values) {
        matrix.ReadRow(row, values, column);
    });
    QImage picture(pyramid.Nx(level), pyramid.Ny(level), QImage::Format_RGB32);
    const double perUnit = range.Span() > 0 ? 1 / range.Span() : 0;
    std::vector<double> values(picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        pyramid.ReadRow(level, y, 0, values);
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            pixels[x] = InterpolationColorBytes(bottom, top, (values[x] - range.Min) * perUnit).ToRgb();
    }
    return picture;
}

} // namespace zr::view2d
