#include "platform/system/numbers.h"

#include <cmath>

namespace zr {

std::optional<double> ParseReal(QStringView text)
{
    bool ok = false;
    const double value = text.contains(u',') ? text.toString().replace(u',', u'.').toDouble(&ok) : text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseInt(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace zr
