#pragma once

#include "api/types.h"

#include <QRect>

#include <optional>
#include <span>

class QPainter;

namespace zr {

class IZRDataField;

struct TCountStats {
    int Smallest = 0;
    int Largest = 0;
    double Mean = 0;
};

/// The host's statistics service. Values that are not finite are left out everywhere. An `area` is
/// clamped to the matrix; without one the whole matrix counts.
class IObjHD {
public:
    static constexpr char ServiceName[] = "TObjHD";

    /// The lowest and highest value in Z units; nothing for a field that is no matrix or has no values.
    virtual std::optional<TRange> GetRange(IZRDataField* field, std::optional<TRect> area = {}) = 0;
    virtual std::optional<TRange> GetColumnRange(IZRDataField* table, int column) = 0;
    /// Counts the values in equal bins over their range. Counts that would pass 65535 are scaled down together.
    virtual bool GetHistogram(IZRDataField* field, std::span<std::uint16_t> counts, std::optional<TRect> area = {}) = 0;
    /// Draws the bins as bars from the left edge of `area`, the first at the bottom.
    virtual void DrawHistogram(std::span<const std::uint16_t> counts, QPainter& painter, const QRect& area) = 0;
    virtual TCountStats GetArrayStats(std::span<const std::uint16_t> counts) = 0;

protected:
    ~IObjHD() = default;
};

} // namespace zr
