#pragma once

#include "platform/data/matrix_data.h"

#include <QImage>

#include <functional>

namespace zr::compare {

struct TComparison {
    /// Ordered. Only the part that lies inside both images counts.
    TRect Area;
    /// The first image's values, or else their differences from one sample to the next.
    bool Absolute = true;
    /// Along which axis the differences are taken.
    bool DirectionX = true;
};

/// One point for each sample: x from the first image, y from the second. It keeps copies of the
/// images and makes the points row by row, since a list of them would take up to four times that memory.
class TPointPairs {
public:
    using TRowVisitor = std::function<void(std::span<const double> x, std::span<const double> y)>;

    TPointPairs() = default;
    TPointPairs(const TPZRMatrixData& first, const TPZRMatrixData& second, const TComparison& comparison);

    /// Of the finite values; nothing when there is none.
    std::optional<TRange> XRange() const { return FXRange; }
    std::optional<TRange> YRange() const { return FYRange; }

    void ForEachRow(const TRowVisitor& visit) const;

private:
    TPZRMatrixData FFirst;
    TPZRMatrixData FSecond;
    TComparison FComparison;
    std::optional<TRange> FXRange;
    std::optional<TRange> FYRange;
};

/// The points as red dots with a black rim on a clear ground, with their ranges spanning the picture.
QImage DrawScatter(const TPointPairs& pairs, QSize size);

} // namespace zr::compare
