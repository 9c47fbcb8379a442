/*
 * Converts numbers between SI prefixes by splitting a unit's text into a prefix exponent and a
 * base unit from two tables. The public functions differ in how they choose the new exponent; the
 * text and the factor then follow from it. A text that does not parse keeps its unit, or gives no
 * factor.
 */
#include "platform/data/units.h"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

struct TPrefix {
    QStringView Text;
    int Exponent;
};

/// Where an exponent has several spellings, the first is written. The second micro is the Greek letter.
constexpr TPrefix Prefixes[] = {{u"", 0},   {u"f", -15}, {u"p", -12}, {u"n", -9}, {u"µ", -6}, {u"\u03BC", -6},
                                {u"u", -6}, {u"m", -3},  {u"c", -2},  {u"k", 3},  {u"M", 6},  {u"G", 9}};
// Must be the lowest exponent in Prefixes, since ChangePrefix looks up what ReadableExponent
// clamps to it.
constexpr int LowestExponent = -15;

struct TBaseUnit {
    QStringView Text;
    /// Nobody reads kiloseconds or megametres.
    int HighestExponent = 9;
};

constexpr TBaseUnit BaseUnits[] = {{u"m", 0}, {u"s", 0}, {u"m/s", 0}, {u"rad", 0}, {u"V"}, {u"A"},
                                   {u"N"},    {u"N/m"},  {u"Hz"},     {u"Pa"},     {u"F"}, {u"W"},
                                   {u"J"},    {u"eV"},   {u"Ohm"},    {u"S"},      {u"T"}};

struct TUnit {
    // Points into BaseUnits, so that comparing two pointers tells whether two units measure the
    // same thing.
    const TBaseUnit* Base;
    int Exponent;
};

std::optional<TUnit> ParseUnit(QStringView text)
{
    text = text.trimmed();
    // The empty prefix comes first, so "m" is a metre and not a lone milli. "mm" fails there and
    // is found as "m" before "m".
    for (const TPrefix& prefix : Prefixes) {
        if (!text.startsWith(prefix.Text))
            continue;
        const auto* base = std::ranges::find(BaseUnits, text.sliced(prefix.Text.size()), &TBaseUnit::Text);
        if (base != std::end(BaseUnits))
            return TUnit{base, prefix.Exponent};
    }
    return std::nullopt;
}

double Factor(int fromExponent, int toExponent, int power)
{
    return std::pow(10.0, (fromExponent - toExponent) * power);
}

/// `exponent` must be that of a prefix.
TUnitChange ChangePrefix(TUnit unit, int exponent, int power)
{
    QString text = std::ranges::find(Prefixes, exponent, &TPrefix::Exponent)->Text.toString();
    return {text.append(unit.Base->Text), Factor(unit.Exponent, exponent, power)};
}

int ReadableExponent(double value, TUnit unit, int power)
{
    if (value == 0 || !std::isfinite(value))
        return unit.Exponent;
    // Scales are floats, whose 1 µm may be 0.99999994: that is not to become "1000.000 nm".
    constexpr double slack = 2e-7;
    // For 2 500 000 "nm" with power 2 this is 6.4 / 2 - 9 = -5.8, which rounds down to -6, the
    // exponent of "µm".
    const double decades = (std::log10(std::abs(value)) + slack) / std::max(power, 1) + unit.Exponent;
    // Multiples of 3 from -15 to 9 all have a prefix, so the lookup succeeds. Centi is not among
    // them: 5 "cm" becomes 50 "mm".
    return std::clamp(3 * static_cast<int>(std::floor(decades / 3)), LowestExponent, unit.Base->HighestExponent);
}

} // namespace

TScaledValue ConvertPhisicalValue(double value, const QString& unit, int power)
{
    const std::optional<TUnit> parsed = ParseUnit(unit);
    if (!parsed)
        return {value, unit};
    const TUnitChange change = ChangePrefix(*parsed, ReadableExponent(value, *parsed, power), power);
    return {value * change.Factor, change.Unit, change.Factor};
}

TUnitChange ConvertPhisicalValue(const QString& unit, const QString& model, int power)
{
    const std::optional<TUnit> from = ParseUnit(unit);
    const std::optional<TUnit> to = ParseUnit(model);
    return from && to ? ChangePrefix(*from, to->Exponent, power) : TUnitChange{unit};
}

QString ConvertPhisicalValueBack(const QString& unit, double factor)
{
    if (const std::optional<TUnit> parsed = ParseUnit(unit)) {
        for (const TPrefix& prefix : Prefixes) {
            // The tolerance is relative, to allow for a rounded factor. A factor of 0 or NaN
            // matches no prefix.
            if (std::abs(factor / Factor(prefix.Exponent, parsed->Exponent, 1) - 1) < 1e-6)
                return ChangePrefix(*parsed, prefix.Exponent, 1).Unit;
        }
    }
    return unit;
}

TScaledRange CorrectAxisData(TRange range, const QString& unit)
{
    // The end of larger size chooses the prefix for both: -2e-6 to 5e-7 "m" becomes -2 to 0.5
    // "µm".
    const TScaledValue end = ConvertPhisicalValue(std::max(std::abs(range.Min), std::abs(range.Max)), unit);
    return {{range.Min * end.Factor, range.Max * end.Factor}, end.Unit, end.Factor};
}

std::optional<double> UnitFactor(const QString& from, const QString& to, int power)
{
    // Comes before parsing, so that equal texts which are no SI units, such as "%", also give 1.
    if (from.trimmed() == to.trimmed())
        return 1;
    const std::optional<TUnit> a = ParseUnit(from);
    const std::optional<TUnit> b = ParseUnit(to);
    if (!a || !b || a->Base != b->Base)
        return std::nullopt;
    return Factor(a->Exponent, b->Exponent, power);
}

bool IsSameUnit(const QString& a, const QString& b)
{
    // An empty result is unequal to 1, so units of different kinds are not the same.
    return UnitFactor(a, b) == 1;
}

bool IsLengthUnit(const QString& unit)
{
    return UnitFactor(unit, "m").has_value();
}

} // namespace zr
