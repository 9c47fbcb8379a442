/*
 * Turns text into numbers and back without regard to the locale. The parsers answer nothing unless
 * the whole text is one number, and the writers share one template, so that a float keeps its own
 * shortest form instead of that of a double.
 */
#include "platform/system/numbers.h"

#include <charconv>
#include <cmath>

namespace zr {

namespace {

template <class T>
QString ShortestText(T value)
{
    char text[32];
    return QString::fromLatin1(text, std::to_chars(std::begin(text), std::end(text), value).ptr - text);
}

} // namespace

std::optional<double> ParseReal(QStringView text)
{
    bool ok = false;
    // "1,5" is read as "1.5", while "1,234.5" becomes "1.234.5" and is refused.
    const double value = text.contains(u',') ? text.toString().replace(u',', u'.').toDouble(&ok) : text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseInt(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString ExactText(double value)
{
    return ShortestText(value);
}

QString ExactText(float value)
{
    return ShortestText(value);
}

double DecimalOf(float value)
{
    if (!std::isfinite(value))
        return value;
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    double decimal = value;
    std::from_chars(text, end, decimal);
    return decimal;
}

} // namespace zr
