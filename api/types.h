#pragma once

#include <QColor>
#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zr {

/// A colour as files, settings and properties store it: 0x00BBGGRR.
class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(std::uint32_t bgr) : FValue(bgr & 0xFFFFFFu) {}
    constexpr TColor(int red, int green, int blue)
        : FValue(static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16))
    {}
    explicit TColor(const QColor& color) : TColor(color.red(), color.green(), color.blue()) {}

    constexpr std::uint32_t Value() const { return FValue; }
    constexpr int Red() const { return static_cast<int>(FValue & 0xFF); }
    constexpr int Green() const { return static_cast<int>(FValue >> 8 & 0xFF); }
    constexpr int Blue() const { return static_cast<int>(FValue >> 16 & 0xFF); }
    constexpr QRgb ToRgb() const { return qRgb(Red(), Green(), Blue()); }
    constexpr QColor ToQColor() const { return QColor(Red(), Green(), Blue()); }

    constexpr bool operator==(const TColor&) const = default;

private:
    std::uint32_t FValue = 0;
};

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clMaroon{0x000080};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clOlive{0x008080};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clPurple{0x800080};
inline constexpr TColor clTeal{0x808000};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clLime{0x00FF00};
inline constexpr TColor clYellow{0x00FFFF};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clFuchsia{0xFF00FF};
inline constexpr TColor clAqua{0xFFFF00};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clBtnFace{0xEFEFEF};

/// A pixel, or the column and row of a sample.
struct TPoint {
    int X = 0;
    int Y = 0;

    constexpr QPoint ToQPoint() const { return {X, Y}; }
    constexpr bool operator==(const TPoint&) const = default;
};

/// A rectangle of columns (`Left`, `Right`) and rows (`Top`, `Bottom`) that includes both ends.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    /// All samples of an `nx` by `ny` matrix.
    static constexpr TRect OfSize(int nx, int ny) { return {0, 0, nx - 1, ny - 1}; }

    constexpr int Columns() const { return Right - Left + 1; }
    constexpr int Rows() const { return Bottom - Top + 1; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }

    constexpr TRect Ordered() const
    {
        return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
    }

    /// The ordered rectangle with its corners moved into a non-empty `nx` by `ny` matrix.
    constexpr TRect ClampedTo(int nx, int ny) const
    {
        const auto into = [](int index, int count) { return std::max(0, std::min(index, count - 1)); };
        return TRect{into(Left, nx), into(Top, ny), into(Right, nx), into(Bottom, ny)}.Ordered();
    }

    constexpr bool operator==(const TRect&) const = default;
};

/// A point in matrix index coordinates: `x` is the column and `y` the row; fractions are allowed.
struct TDPoint {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const TDPoint&) const = default;
};

using TSelPoints = std::vector<TDPoint>;

/// The lowest and the highest of some values.
struct TRange {
    double Min = 0;
    double Max = 0;

    constexpr double Span() const { return Max - Min; }
    constexpr bool operator==(const TRange&) const = default;
};

} // namespace zr
