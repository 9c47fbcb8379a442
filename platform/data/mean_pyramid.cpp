/*
 * Keeps reduced copies of a matrix, made on demand. `ReadRow` asks `Made` for a level, which first
 * makes the levels below it and then has `MakeRows` average their cells, reading them through
 * `ReadRow` again, at level 1 from the source. So a made level implies made levels beneath it, and
 * `SamplesChanged` relies on that. Reading fills levels and the shared `FBelow`, so even readers
 * must not overlap.
 */
#include "platform/data/mean_pyramid.h"

#include "platform/system/memory_block.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zr {

TMeanPyramid::TMeanPyramid(int nx, int ny, TReadValues read)
    : FNx(std::max(nx, 0)), FNy(std::max(ny, 0)), FRead(std::move(read))
{
    int width = FNx;
    int height = FNy;
    // Only the sizes are fixed here, halved and rounded up: 5 by 3 gives 3 by 2, 2 by 1 and 1 by
    // 1, so `FTop` is 3.
    while (width > 1 || height > 1) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
        FLevels.push_back({width, height, {}});
    }
    FTop = static_cast<int>(FLevels.size());
}

int TMeanPyramid::Nx(int level) const
{
    return level <= 0 ? FNx : FLevels[std::min(level, FTop) - 1].Nx;
}

int TMeanPyramid::Ny(int level) const
{
    return level <= 0 ? FNy : FLevels[std::min(level, FTop) - 1].Ny;
}

void TMeanPyramid::ReadRow(int level, int row, int column, std::span<double> values)
{
    if (level <= 0 || FTop == 0)
        return FRead(row, column, values);
    const TLevel& made = Made(std::min(level, FTop));
    std::copy_n(made.Cells.begin() + static_cast<std::ptrdiff_t>(row) * made.Nx + column, values.size(),
                values.begin());
}

TMeanPyramid::TLevel& TMeanPyramid::Made(int level)
{
    TLevel& cells = FLevels[level - 1];
    if (cells.Cells.empty()) {
        // `MakeRows` holds spans into `FBelow` while it reads the level below. Were that level
        // made only then, the nested call would resize `FBelow` beneath them.
        if (level > 1)
            Made(level - 1);
        const std::size_t count = static_cast<std::size_t>(cells.Nx) * cells.Ny;
        cells.Cells.reserve(count);
        // Reserving gives the address without touching the cells, so the advice comes before
        // `resize` writes them.
        AdviseLargePages(cells.Cells.data(), count * sizeof(float));
        cells.Cells.resize(count);
        MakeRows(level, 0, cells.Ny - 1, 0, cells.Nx - 1);
    }
    return cells;
}

void TMeanPyramid::MakeRows(int level, int first, int last, int left, int right)
{
    TLevel& cells = FLevels[level - 1];
    const int belowNx = Nx(level - 1);
    const int belowNy = Ny(level - 1);
    const int from = 2 * left;
    // An odd width leaves the last cell a single column: with 5 cells below, columns 1 to 2 read
    // from 2 and count min(6, 5) - 2 = 3.
    const int count = std::min(2 * right + 2, belowNx) - from;
    FBelow.resize(2 * static_cast<std::size_t>(count));
    const std::span<double> upper = std::span(FBelow).first(count);
    const std::span<double> lower = std::span(FBelow).last(count);
    for (int row = first; row <= last; ++row) {
        ReadRow(level - 1, 2 * row, from, upper);
        const bool pair = 2 * row + 1 < belowNy;
        if (pair)
            ReadRow(level - 1, 2 * row + 1, from, lower);
        float* const out = cells.Cells.data() + static_cast<std::ptrdiff_t>(row) * cells.Nx;
        for (int column = left; column <= right; ++column) {
            const int at = 2 * (column - left);
            if (pair && at + 1 < count) {
                // Four finite samples, as almost everywhere: the same sum as below, without its branches.
                const double four = upper[at] + upper[at + 1] + lower[at] + lower[at + 1];
                // One NaN or infinity makes the sum non-finite, so a finite sum proves that all
                // four are finite.
                if (std::isfinite(four)) {
                    out[column] = static_cast<float>(four / 4);
                    continue;
                }
            }
            double sum = 0;
            int taken = 0;
            const auto add = [&](double value) {
                if (std::isfinite(value)) {
                    sum += value;
                    ++taken;
                }
            };
            add(upper[at]);
            if (at + 1 < count)
                add(upper[at + 1]);
            if (pair) {
                add(lower[at]);
                if (at + 1 < count)
                    add(lower[at + 1]);
            }
            out[column] = taken > 0 ? static_cast<float>(sum / taken) : std::numeric_limits<float>::quiet_NaN();
        }
    }
}

void TMeanPyramid::SamplesChanged(const TRect& cells)
{
    TRect changed = cells.ClampedTo(FNx, FNy);
    for (int level = 1; level <= FTop; ++level) {
        // Both bounds are inclusive, so halving finds the cells above: columns 5 to 6 lie under 2
        // to 3, then under 1 to 1.
        changed = {changed.Left / 2, changed.Top / 2, changed.Right / 2, changed.Bottom / 2};
        if (FLevels[level - 1].Cells.empty())
            return; // nor any above it
        MakeRows(level, changed.Top, changed.Bottom, changed.Left, changed.Right);
    }
}

void TMeanPyramid::Forget()
{
    // A new vector gives the memory back, which `clear` would not.
    for (TLevel& level : FLevels)
        level.Cells = std::vector<float>();
}

std::size_t TMeanPyramid::KeptBytes() const
{
    std::size_t bytes = 0;
    for (const TLevel& level : FLevels)
        bytes += level.Cells.size() * sizeof(float);
    return bytes;
}

} // namespace zr
