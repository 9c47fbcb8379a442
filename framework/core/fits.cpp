/*
 * Fits lines and parabolas by least squares in closed form. The fit of evenly spaced values first
 * tries one plain loop over the raw data, and falls back on the scattered fit when a value is not
 * finite or there are too few points. The scattered and parabola fits pass twice over the finite
 * points, once for their centroid and once for moments about it, which keeps the sums small. The
 * result is then moved back to the caller's abscissae.
 */
#include "framework/core/fits.h"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

/// Calls `visit(x, y)` for the finite points.
template <class Abscissa, class Visit>
void ForEachPoint(Abscissa xAt, std::span<const double> y, Visit visit)
{
    for (std::size_t i = 0; i < y.size(); ++i) {
        if (const double x = xAt(i); std::isfinite(x) && std::isfinite(y[i]))
            visit(x, y[i]);
    }
}

struct TCentroid {
    double Count = 0;
    double X = 0;
    double Y = 0;
};

template <class Abscissa>
TCentroid Centroid(Abscissa xAt, std::span<const double> values)
{
    // Sums are taken from the first point, so that equal values have exactly their own mean.
    TCentroid first;
    TCentroid sum;
    ForEachPoint(xAt, values, [&](double x, double y) {
        if (sum.Count++ == 0)
            first = {1, x, y};
        sum.X += x - first.X;
        sum.Y += y - first.Y;
    });
    return sum.Count == 0 ? sum : TCentroid{sum.Count, first.X + sum.X / sum.Count, first.Y + sum.Y / sum.Count};
}

template <class Abscissa>
TLineFit FitScatteredLine(Abscissa xAt, std::span<const double> values)
{
    const TCentroid mean = Centroid(xAt, values);
    double xx = 0;
    double xy = 0;
    ForEachPoint(xAt, values, [&](double x, double y) {
        xx += (x - mean.X) * (x - mean.X);
        xy += (x - mean.X) * (y - mean.Y);
    });
    // `xx` is 0 for no points, for one point and for equal abscissae, where the division would
    // give NaN.
    const double slope = xx > 0 ? xy / xx : 0;
    return {slope, mean.Y - slope * mean.X};
}

constexpr auto IndexAsAbscissa = [](std::size_t index) { return static_cast<double>(index); };

} // namespace

TLineFit FitLine(std::span<const double> y)
{
    // With all points there, the abscissae have mean (n - 1) / 2 and variance (n^2 - 1) / 12.
    const int count = static_cast<int>(y.size());
    const double middle = (count - 1) / 2.0;
    double sum = 0;
    double moment = 0;
#pragma omp simd reduction(+ : sum, moment)
    for (int i = 0; i < count; ++i) {
        sum += y[i] - y[0];
        moment += (i - middle) * (y[i] - y[0]);
    }
    // A NaN or an infinity anywhere in `y`, `y[0]` included, leaves `sum` not finite, so one test
    // after the loop replaces a test of each point.
    if (count < 2 || !std::isfinite(sum))
        return FitScatteredLine(IndexAsAbscissa, y);

    const double n = count;
    // The divisor is the sum of (i - middle)^2. For y = 1, 3, 5 it is 3 * 8 / 12 = 2 and `moment`
    // is 4, so the slope is 2 and the intercept 1 + 6 / 3 - 2 * 1 = 1. `n` is a double because n^3
    // exceeds an int from 1291 points on.
    const double slope = moment / (n * (n * n - 1) / 12);
    return {slope, y[0] + sum / n - slope * middle};
}

TLineFit FitLine(std::span<const double> x, std::span<const double> y)
{
    // Cut to the shorter span, since the lambda reads `x` without a bounds check.
    return FitScatteredLine([x](std::size_t index) { return x[index]; }, y.first(std::min(x.size(), y.size())));
}

TParabolaFit FitParabola(std::span<const double> y, double firstX)
{
    const TCentroid mean = Centroid(IndexAsAbscissa, y);
    if (mean.Count < 3)
        return {};

    // Centred on the centroid, y = a (u^2 - mean of u^2) + b u leaves two normal equations.
    double u2 = 0;
    double u3 = 0;
    double u4 = 0;
    double uy = 0;
    double u2y = 0;
    ForEachPoint(IndexAsAbscissa, y, [&](double x, double value) {
        const double u = x - mean.X;
        u2 += u * u;
        u3 += u * u * u;
        u4 += u * u * u * u;
        uy += u * (value - mean.Y);
        u2y += u * u * (value - mean.Y);
    });
    const double spread = u4 - u2 * u2 / mean.Count;
    const double determinant = u2 * spread - u3 * u3;
    // Cramer's rule for spread a + u3 b = u2y and u3 a + u2 b = uy.
    const double a = (u2 * u2y - u3 * uy) / determinant;
    const double b = (spread * uy - u3 * u2y) / determinant;
    const double c = mean.Y - a * u2 / mean.Count;

    const double centre = firstX + mean.X;
    // Expands a (x - centre)^2 + b (x - centre) + c. With a = 1, b = c = 0 and centre 2 this gives
    // 1, -4, 4.
    return {a, b - 2 * a * centre, c + (a * centre - b) * centre};
}

} // namespace zr
