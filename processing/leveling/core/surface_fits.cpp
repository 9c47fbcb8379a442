/*
 * Fits a polynomial surface to a region by least squares, or a plane through three samples, and
 * subtracts it. FitSurface reduces each row to sums over u, weights them with the powers of v in
 * the normal equations, solves these into the coefficients of a TSurface, and walks the rows again
 * to subtract. Both walks go through ForEachRow, which also reports progress and ends early when
 * asked to. Coordinates are scaled to the fitted region but computed for the whole matrix, so that
 * a surface fitted on a rectangle extends beyond it.
 */
#include "processing/leveling/core/leveling_fits.h"

#include <Eigen/LU>

#include <cmath>

// A fit is linear in the heights, so it is made and subtracted on the stored samples themselves.

namespace zr::leveling {

namespace {

/// The term u^U v^V, where u and v run from -1 to 1 over the columns and rows of the fitted region.
struct TTerm {
    int U = 0;
    int V = 0;
};

/// The sums, or the coefficients, of the powers 0, 1, 2 ...
template <int Degree>
using TPowers = std::array<double, Degree + 1>;

template <int Degree>
TPowers<Degree> PowersOf(double value)
{
    TPowers<Degree> powers{1};
    for (int i = 1; i <= Degree; ++i)
        powers[i] = powers[i - 1] * value;
    return powers;
}

/// The coordinate of each of `count` indices, which keeps the normal equations well conditioned.
std::vector<double> Coordinates(int count, int first, int last)
{
    // Columns 2 to 7 have their middle at 4.5 and a half span of 2.5, so 2 maps to -1, 7 to 1, and
    // column 0, outside the region, to -1.8. The max keeps a region of one column from dividing by
    // zero; its coordinate is 0.
    const double halfSpan = std::max(last - first, 1) / 2.0;
    std::vector<double> coordinates(count);
    for (int i = 0; i < count; ++i)
        coordinates[i] = (i - (first + last) / 2.0) / halfSpan;
    return coordinates;
}

/// A polynomial of the second degree at most, over a matrix.
struct TSurface {
    std::vector<double> U;
    std::vector<double> V;
    /// Indexed by the power of u, then of v.
    std::array<TPowers<2>, 3> Coefficients{};

    TSurface(const TPMatrixDataBase& matrix, const TRect& region)
        : U(Coordinates(matrix.GetNx(), region.Left, region.Right)),
          V(Coordinates(matrix.GetNy(), region.Top, region.Bottom))
    {}

    /// The polynomial in u along row `y`.
    TPowers<2> AlongRow(int y) const
    {
        // Fixing v first leaves three coefficients for the row, so that Subtract has only u to
        // evaluate for each sample.
        const auto inV = [v = V[y]](const TPowers<2>& c) { return c[0] + v * (c[1] + v * c[2]); };
        return {inV(Coefficients[0]), inV(Coefficients[1]), inV(Coefficients[2])};
    }

    double At(int x, int y) const
    {
        const auto [c0, c1, c2] = AlongRow(y);
        return c0 + U[x] * (c1 + U[x] * c2);
    }
};

/// What one row gives to the normal equations: the sums of u^k, and of z u^k.
struct TRowSums {
    TPowers<4> U{};
    TPowers<2> ZU{};
};

// Tests no sample, to keep the loop simple enough for SIMD. One NaN or infinity makes the first
// sum non-finite, and FitSurface then sums that row again with SumFiniteSamples. Without Curved
// the third sum stays 0, and no term reads it.
template <bool Curved, class T>
TPowers<2> SumHeights(const T* z, std::span<const double> u)
{
    double sum = 0;
    double first = 0;
    double second = 0;
#pragma omp simd reduction(+ : sum, first, second)
    for (std::size_t i = 0; i < u.size(); ++i) {
        const double height = z[i];
        sum += height;
        first += height * u[i];
        if constexpr (Curved)
            second += height * u[i] * u[i];
    }
    return {sum, first, second};
}

template <class T>
TRowSums SumFiniteSamples(const T* z, std::span<const double> u)
{
    TRowSums sums;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (!std::isfinite(z[i]))
            continue;
        // Powers up to 4 are needed because two terms of degree 2 get multiplied in the normal
        // equations. A skipped sample must be missing from both sums, or the fit would count it as
        // height 0.
        const TPowers<4> powers = PowersOf<4>(u[i]);
        std::ranges::transform(sums.U, powers, sums.U.begin(), std::plus());
        for (std::size_t k = 0; k < sums.ZU.size(); ++k)
            sums.ZU[k] += z[i] * powers[k];
    }
    return sums;
}

class TNormalEquations {
public:
    explicit TNormalEquations(std::vector<TTerm> terms)
        : FTerms(std::move(terms)), FMatrix(TMatrix::Zero(Size(), Size())), FRight(TMatrix::Zero(Size(), 1))
    {}

    void AddRow(double v, const TRowSums& sums)
    {
        const TPowers<4> powers = PowersOf<4>(v);
        for (int i = 0; i < Size(); ++i) {
            FRight(i) += sums.ZU[FTerms[i].U] * powers[FTerms[i].V];
            for (int j = 0; j < Size(); ++j)
                FMatrix(i, j) += sums.U[FTerms[i].U + FTerms[j].U] * powers[FTerms[i].V + FTerms[j].V];
        }
    }

    /// False when the samples do not fix all terms.
    bool Solve(TSurface& surface) const
    {
        // The threshold is relative to the largest pivot. Two columns give u = -1 and 1, where u^2
        // equals the constant term, so a parabola is found singular here instead of being solved
        // from rounding noise.
        Eigen::FullPivLU<TMatrix> decomposition(FMatrix);
        if (!decomposition.setThreshold(1e-12).isInvertible())
            return false;
        const TMatrix solution = decomposition.solve(FRight);
        for (int i = 0; i < Size(); ++i)
            surface.Coefficients[FTerms[i].U][FTerms[i].V] = solution(i);
        return solution.allFinite();
    }

private:
    using TMatrix = Eigen::MatrixXd;

    int Size() const { return static_cast<int>(FTerms.size()); }

    // Declared before the matrices, whose initializers call Size().
    std::vector<TTerm> FTerms;
    TMatrix FMatrix;
    TMatrix FRight;
};

/// Hands `visit` the real samples of each row of `region`, while the progress runs over `percent`.
template <class Visit>
bool ForEachRow(TPMatrixDataBase& matrix, const TRect& region, const TFitOptions& options, TRange percent, Visit visit)
{
    const std::size_t nx = matrix.GetNx();
    return matrix.VisitSamples([&]<class T>(std::span<T> samples) {
        for (int y = region.Top; y <= region.Bottom; ++y) {
            if (options.ShouldStop(percent.Min + percent.Span() * (y - region.Top) / region.Rows()))
                return false;
            // The lambda is compiled for each sample type, but the visitors take real samples
            // only. The offset is computed in size_t, since y * nx can exceed an int in a large
            // matrix.
            if constexpr (std::is_floating_point_v<T>)
                visit(y, &samples[y * nx + region.Left]);
        }
        return true;
    });
}

/// Subtracts the surface, and adds `level`.
bool Subtract(TPMatrixDataBase& matrix, const TSurface& surface, double level, const TRect& region,
              const TFitOptions& options, TRange percent)
{
    const std::span<const double> u(&surface.U[region.Left], region.Columns());
    return ForEachRow(matrix, region, options, percent, [&]<class T>(int y, T* z) {
        const TPowers<2> c = surface.AlongRow(y);
        // Folding the level into the constant leaves one subtraction for each sample: z -
        // (background - level).
        const double constant = c[0] - level;
        const auto subtract = [&](auto background) {
            for (std::size_t i = 0; i < u.size(); ++i)
                z[i] = static_cast<T>(z[i] - background(u[i]));
        };
        if (c[2] == 0)
            subtract([&](double x) { return constant + x * c[1]; });
        else
            subtract([&](double x) { return constant + x * (c[1] + x * c[2]); });
    });
}

/// The stored sample that means a height of 0.
double ZeroLevel(const TPMatrixDataBase& matrix)
{
    // With a scale of 0.5 and a start of -10, height 0 is stored as 20.
    return AxisValueToIndex(matrix.GetZAxis(), 0);
}

bool FitSurface(TPZRMatrixData& matrix, const TFitOptions& options, std::vector<TTerm> terms)
{
    if (!matrix)
        return false;
    matrix->SetUpdating(true);
    const TRect region = matrix->ClampArea(options.Rect);
    TSurface surface(*matrix, region);
    const std::span<const double> u(&surface.U[region.Left], region.Columns());
    // The coordinates stand in for the heights here, since only the sums of powers are kept. These
    // are the same for each row without gaps, so they are computed once.
    const TPowers<4> wholeRow = SumFiniteSamples(u.data(), u).U;
    // Must be read before the terms are moved into the equations.
    const bool curved = std::ranges::any_of(terms, [](TTerm term) { return term.U == 2; });

    TNormalEquations equations(std::move(terms));
    const bool summed = ForEachRow(*matrix, region, options, {0, 50}, [&](int y, const auto* z) {
        const TPowers<2> heights = curved ? SumHeights<true>(z, u) : SumHeights<false>(z, u);
        equations.AddRow(surface.V[y],
                         std::isfinite(heights[0]) ? TRowSums{wholeRow, heights} : SumFiniteSamples(z, u));
    });
    // A stop answers false. Equations that cannot be solved answer true, with the samples
    // untouched because no subtraction has begun.
    if (!summed || !equations.Solve(surface))
        return summed;

    // The surface's own value at the first corner becomes the level, so 100 + x + 2y on a
    // rectangle from (3, 4) flattens to 111.
    if (options.Inside)
        return Subtract(*matrix, surface, surface.At(region.Left, region.Top), region, options, {50, 100});
    return Subtract(*matrix, surface, ZeroLevel(*matrix), matrix->ClampArea({}), options, {50, 100});
}

} // namespace

bool FitParabolaX(TPZRMatrixData& matrix, const TFitOptions& options)
{
    return FitSurface(matrix, options, {{0, 0}, {1, 0}, {2, 0}});
}

bool FitParabolaY(TPZRMatrixData& matrix, const TFitOptions& options)
{
    return FitSurface(matrix, options, {{0, 0}, {0, 1}, {0, 2}});
}

bool FitParaboloid(TPZRMatrixData& matrix, const TFitOptions& options)
{
    return FitSurface(matrix, options, {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}});
}

bool FitPlane(TPZRMatrixData& matrix, const TFitOptions& options)
{
    const TRect region = matrix->ClampArea(options.Rect);
    std::vector<TTerm> terms{{0, 0}};
    // A single column has u = 0 throughout. Its slope term would make the equations singular, and
    // the slope along y would then stay in place too.
    if (region.Columns() > 1)
        terms.push_back({1, 0});
    if (region.Rows() > 1)
        terms.push_back({0, 1});
    return FitSurface(matrix, options, std::move(terms));
}

bool FitPlaneBy3Points(TPZRMatrixData& matrix, std::array<TPoint, 3> points, const TFitOptions& options)
{
    if (!matrix)
        return false;
    for (TPoint& point : points)
        point = {std::clamp(point.X, 0, matrix->GetNx() - 1), std::clamp(point.Y, 0, matrix->GetNy() - 1)};
    const auto& [a, b, c] = points;
    // The cross product of two edges is 0 when the clamped points coincide or lie on one line: (0,
    // 0), (2, 1), (4, 2) give 2 * 2 = 4 * 1. The products are taken in 64 bits so that they do not
    // overflow.
    if (std::int64_t{b.X - a.X} * (c.Y - a.Y) == std::int64_t{c.X - a.X} * (b.Y - a.Y))
        return false;

    matrix->SetUpdating(true);
    const TRect all = matrix->ClampArea({});
    TSurface surface(*matrix, all);
    Eigen::Matrix3d terms;
    Eigen::Vector3d heights;
    for (int i = 0; i < 3; ++i) {
        terms.row(i) << 1, surface.U[points[i].X], surface.V[points[i].Y];
        heights(i) = matrix->GetRawValue(points[i].X, points[i].Y);
    }
    const Eigen::Vector3d plane = terms.inverse() * heights;
    // The first index is the power of u, so the slope in v goes to [0][1] and the slope in u to
    // [1][0].
    surface.Coefficients = {{{plane(0), plane(2)}, {plane(1)}}};
    // If one of the three samples is not finite, neither is the plane, and nothing is subtracted.
    return plane.allFinite() && Subtract(*matrix, surface, ZeroLevel(*matrix), all, options, {0, 100});
}

} // namespace zr::leveling
