#pragma once

#include <span>

namespace zr {

/// y = Slope x + Intercept
struct TLineFit {
    double Slope = 0;
    double Intercept = 0;

    constexpr double At(double x) const { return Slope * x + Intercept; }
};

/// y = A x^2 + B x + C
struct TParabolaFit {
    double A = 0;
    double B = 0;
    double C = 0;

    constexpr double At(double x) const { return (A * x + B) * x + C; }
};

// Least squares. Points that are not finite are left out.

/// Over x = 0, 1, 2 ... Where the points do not span two abscissae, the level line through their mean.
TLineFit FitLine(std::span<const double> y);
TLineFit FitLine(std::span<const double> x, std::span<const double> y);

/// Over x = `firstX`, `firstX` + 1 ... All zero for fewer than three points, which fix no parabola.
TParabolaFit FitParabola(std::span<const double> y, double firstX = 0);

} // namespace zr
