/*
 * Works out where an axis has ticks and how their labels read. Steps are 1, 2 or 5 times a power
 * of ten; a labelled step is split into equal parts, and whole-number part indices decide position
 * and label. The label code takes its digits from the step, so neighbouring labels differ and keep
 * the same number of decimals.
 */
#include "platform/widgets/axis_ticks.h"

#include "platform/system/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

/// Lets a value that misses a round one only by rounding count as round.
constexpr double Slack = 1e-9;

// Needs a positive value. Without the slack, a logarithm that comes out just under a whole number
// would give an exponent one too low.
int DecimalExponent(double value)
{
    return RoundToInt(std::floor(std::log10(value) + Slack));
}

/// "-1.5e+07" as it is printed: with a true minus sign and without the exponent's padding.
QString Typeset(QString number)
{
    static const QRegularExpression padding("e\\+?(-?)0*(?=\\d)");
    if (number.contains(u'e'))
        number.replace(padding, "e\\1");
    return number.replace(u'-', u'\u2212');
}

QString TickLabel(double value, double step, double magnitude)
{
    if (value == 0)
        return QStringLiteral("0");
    // The step's leading digit is the last one a label needs: with step 0.05 the exponent is -2,
    // so 1.5 reads "1.50". In exponent form, 1.25e7 with step 5e5 gets 7 - 5 = 2 decimals.
    const int lastDigit = DecimalExponent(step);
    if (magnitude >= 1e7 || magnitude < 1e-4)
        return Typeset(QString::number(value, 'e', std::max(0, DecimalExponent(std::abs(value)) - lastDigit)));
    return Typeset(QString::number(value, 'f', std::max(0, -lastDigit)));
}

} // namespace

// A step of 3 gives 5, and 7 passes all three factors and gives 10. The slack keeps a step a hair
// above 2 from jumping to 5.
double RoundStepUp(double step)
{
    const double power = std::pow(10.0, DecimalExponent(step));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= step * (1 - Slack))
            return factor * power;
    return 10 * power;
}

bool HasExtent(double from, double to)
{
    // Infinite or NaN input fails these comparisons, so it needs no test of its own.
    const double extent = std::abs(to - from);
    return extent < 1e300 && extent > std::max(1e-300, 1e-12 * std::abs(from));
}

std::vector<TAxisTick> MakeTicks(double low, double high, double step)
{
    // Four parts of a step of 2 are 0.5 each; five parts of 1 or 5 are 0.2 or 1, so small ticks
    // fall on round values too.
    const bool stepIsTwo = RoundToInt(step / std::pow(10.0, DecimalExponent(step))) == 2;
    const int parts = stepIsTwo ? 4 : 5;
    const double part = step / parts;
    const double magnitude = std::max(std::abs(low), std::abs(high));
    // Counted in parts: from 0.3 to 2.1 with step 1, the indices run from 2 to 10, and 5 and 10
    // get the labels 1 and 2.
    const double first = std::ceil(low / part - Slack);
    const int count = RoundToIndex(std::floor(high / part + Slack) - first + 1, 0, 10000);

    std::vector<TAxisTick> ticks;
    for (int i = 0; i < count; ++i) {
        const double index = first + i;
        // Computed from the index rather than by adding up parts, so rounding errors do not
        // accumulate along the axis.
        const double value = index / parts * step;
        ticks.push_back({value, std::fmod(index, parts) == 0 ? TickLabel(value, step, magnitude) : QString()});
    }
    return ticks;
}

QString LoneTickLabel(double value, int digits)
{
    // Negative zero equals 0 as well and is replaced, so that no minus sign is printed before it.
    return Typeset(QString::number(value == 0 ? 0.0 : value, 'g', digits));
}

} // namespace zr
