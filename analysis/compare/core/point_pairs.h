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

/// One point for each sample: x from the first image, y from the second. The points are read from the
/// images row by row whenever they are needed, since a copy would take four times the images' memory.
class TPointPairs {
public:
    using TRowVisitor = std::function<void(std::span<const double> x, std::span<const double> y)>;

    TPointPairs() = default;
    TPointPairs(TPZRMatrixData first, TPZRMatrixData second, const TComparison& comparison);

    /// Of the finite values, as they were at construction; nothing when there is none.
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
