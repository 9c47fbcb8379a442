/*
 * Gives GoogleTest readable text for Qt and zr values. It finds these overloads by
 * argument-dependent lookup, so each must stand in the namespace of the type it prints: global for
 * Qt's, zr for the others.
 */
#pragma once

#include "api/status.h"
#include "api/types.h"

#include <QRect>

#include <ostream>

// How GoogleTest shows our values when an expectation fails.

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

// The quotes make empty text and outer spaces visible.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}

namespace zr {

// Prints as #rrggbb, so colours that differ only in alpha look alike.
inline void PrintTo(const TColor& color, std::ostream* out)
{
    *out << color.ToQColor().name();
}

inline void PrintTo(const TDPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << '[' << rect.Left << ';' << rect.Top << ';' << rect.Right << ';' << rect.Bottom << ']';
}

} // namespace zr
