#pragma once

#include "api/types.h"

#include <QString>

#include <optional>

// SI prefixes for units such as "nm", "mV", "kHz" and "nN". "um" and "µm" are one unit, written "µm".
// A text that is no SI unit ("%", "°", "a.u.", "") is left alone, with the factor 1.
//
// `power` is 1 for a length, 2 for an area and 3 for a volume. The unit text is always that of one
// side: 2 500 000 "nm" with power 2 is 2.5 "µm", to be shown as "µm•µm".

namespace zr {

/// A change of unit: a number in the old unit, times `Factor`, is the number in `Unit`.
struct TUnitChange {
    QString Unit;
    double Factor = 1;
};

struct TScaledValue {
    double Value = 0;
    QString Unit;
    double Factor = 1;
};

struct TScaledRange {
    TRange Range;
    QString Unit;
    double Factor = 1;
};

/// The same quantity with the prefix that brings its size to at least 1 and below 1000 (to the
/// `power`). Zero, NaN and infinity keep their prefix.
TScaledValue ConvertPhisicalValue(double value, const QString& unit, int power = 1);

/// Gives `unit` the prefix of the whole unit `model`: ("µm", "nm") is "nm" by 1000, ("V", "nm") is
/// "nV" by 1e9. No change unless both are SI units. To convert within one kind only, use `UnitFactor`.
TUnitChange ConvertPhisicalValue(const QString& unit, const QString& model, int power = 1);

/// The unit that numbers had before `factor` brought them to `unit`: ("µm", 0.001) is "nm".
/// `unit` itself where no prefix does that.
QString ConvertPhisicalValueBack(const QString& unit, double factor);

/// The range of an axis, in the unit in which its larger end is readable. The ends keep their order.
TScaledRange CorrectAxisData(TRange range, const QString& unit);

/// The same for the range of a colour bar.
inline TScaledRange SelectRange(TRange range, const QString& unit)
{
    return CorrectAxisData(range, unit);
}

/// What a number in `from` is multiplied by to be in `to`: ("µm", "nm") is 1000. Nothing when they
/// measure different things; equal texts always give 1.
std::optional<double> UnitFactor(const QString& from, const QString& to, int power = 1);

bool IsSameUnit(const QString& a, const QString& b);
bool IsLengthUnit(const QString& unit);

} // namespace zr
