#pragma once

#include "api/types.h"

#include <algorithm>

namespace zr {

/// A rectangle of real values. Unlike `QRectF` it keeps each edge exactly.
struct TAreaRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    constexpr double Width() const { return Right - Left; }
    constexpr double Height() const { return Bottom - Top; }
    constexpr bool operator==(const TAreaRect&) const = default;

    /// The nearest point of this rectangle, whose edges may be in either order.
    constexpr TDPoint Constrained(TDPoint point) const
    {
        return {std::clamp(point.x, std::min(Left, Right), std::max(Left, Right)),
                std::clamp(point.y, std::min(Top, Bottom), std::max(Top, Bottom))};
    }

    /// `other` with its corners moved into this rectangle.
    constexpr TAreaRect Constrained(const TAreaRect& other) const
    {
        const TDPoint first = Constrained(TDPoint{other.Left, other.Top});
        const TDPoint second = Constrained(TDPoint{other.Right, other.Bottom});
        return {first.x, first.y, second.x, second.y};
    }
};

/// The part by which a rectangle is dragged.
enum class TRectHandle { Whole = 0, TopLeft, TopRight, BottomRight, BottomLeft, Left, Top, Right, Bottom };

} // namespace zr
