#pragma once

#include <QString>

#include <vector>

namespace zr {

struct TAxisTick {
    double Value = 0;
    QString Label; ///< Empty for the small ticks between two labels.
};

/// The smallest of 1, 2 and 5 times a power of ten that is not below the positive `step`.
double RoundStepUp(double step);

/// Whether `from` and `to` are finite and far enough apart for a double to hold ticks between them.
bool HasExtent(double from, double to);

/// The ticks from `low` to `high`, ascending: labelled ones at the multiples of `step`, a result of
/// `RoundStepUp`, and small ones between them. All labels have the same form and just the digits to tell them apart.
std::vector<TAxisTick> MakeTicks(double low, double high, double step);

/// The label of a value that stands alone, with up to `digits` significant digits.
QString LoneTickLabel(double value, int digits = 6);

} // namespace zr
