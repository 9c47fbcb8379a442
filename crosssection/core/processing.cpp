/*
 * Processes a curve in place, step by step, as the line's options ask. Later steps work on what
 * earlier ones leave, including fewer rows after differencing and smoothing. The regression and
 * the subtracted minimum are returned, so that the midline can be placed on the result without
 * another fit.
 */
#include "crosssection/core/processing.h"

#include "platform/data/value_range.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zr::crosssection {
namespace {

/// The Gaussian's width, in samples, for 1 to 10 points on each side.
constexpr std::array<double, MaxFilterPoints> FilterSigma{0.28, 0.57, 0.86, 1.14, 1.43, 1.72, 2.01, 2.29, 2.58, 2.87};

/// They sum to 1, so that smoothing keeps the level.
std::vector<double> GaussWeights(int points)
{
    // Beyond the table's end the last width is used, while the window still has `2 * points + 1`
    // weights.
    const double sigma = FilterSigma[std::min(points, MaxFilterPoints) - 1];
    std::vector<double> weights;
    for (double k = -points; k <= points; ++k)
        weights.push_back(std::exp(-k * k / (2 * sigma * sigma)));
    const double sum = std::reduce(weights.begin(), weights.end());
    for (double& weight : weights)
        weight /= sum;
    return weights;
}

TRange ValueRange(const TCurve& curve)
{
    return FiniteRange<double>(curve.Y).value_or(TRange{});
}

void FlipValues(TCurve& curve)
{
    const TRange range = ValueRange(curve);
    // In a range of 2 to 10, a value of 3 becomes 9.
    for (double& value : curve.Y)
        value = range.Min + range.Max - value;
}

/// The abscissa is the row's number, from 1.
void RemoveParabola(TCurve& curve)
{
    TParabolaFit parabola = FitParabola(curve.Y, 1);
    // Without its constant term the parabola takes away the bend and slope but not the level.
    parabola.C = 0;
    for (int row = 0; row < curve.Size(); ++row)
        curve.Y[row] -= parabola.At(row + 1);
}

} // namespace

void ApplyDerivative(TCurve& curve)
{
    if (curve.X.empty())
        return;
    // The first element is copied unchanged and has to go. Values 1, 4, 9 become 1, 3, 5 and then
    // 3, 5, at the first two distances.
    std::adjacent_difference(curve.Y.begin(), curve.Y.end(), curve.Y.begin());
    curve.Y.erase(curve.Y.begin());
    curve.X.pop_back();
}

void ApplyGaussFilter(TCurve& curve, int points)
{
    // Ten rows allow up to 4 points, which leaves 2 rows.
    if (points <= 0 || points > (curve.Size() - 2) / 2)
        return;
    const std::vector<double> weights = GaussWeights(points);
    const int rows = curve.Size() - 2 * points;
    // In place: no later row reads the value that a row overwrites.
    for (int row = 0; row < rows; ++row) {
        curve.Y[row] = std::inner_product(weights.begin(), weights.end(), curve.Y.begin() + row, 0.0);
        // The smoothed value belongs to the middle of its window, `points` rows further on.
        curve.X[row] = curve.X[row + points];
    }
    curve.X.resize(rows);
    curve.Y.resize(rows);
}

TTrend ApplyProcessing(TCurve& curve, const TCSLineOptions& options, std::optional<TLineFit> regression)
{
    // Only the values are reversed; the distances keep their order.
    if (options.MirrorX)
        std::ranges::reverse(curve.Y);
    if (options.MirrorY)
        FlipValues(curve);
    if (options.Derivative)
        ApplyDerivative(curve);
    ApplyGaussFilter(curve, options.Filter);
    if (options.EliminateParabolic)
        RemoveParabola(curve);

    // Fitted before the tilt goes, since the slope is what the next step subtracts.
    TTrend trend{regression ? *regression : FitLine(curve.X, curve.Y)};
    if (options.EliminateTilt) {
        for (int row = 0; row < curve.Size(); ++row)
            curve.Y[row] -= curve.X[row] * trend.Regression.Slope;
    }
    if (options.Normalize) {
        // Measured after the tilt removal, so that the lowest finite value ends at 0. `GetMidline`
        // subtracts the same offset from the intercept.
        trend.Offset = ValueRange(curve).Min;
        for (double& value : curve.Y)
            value -= trend.Offset;
    }
    return trend;
}

} // namespace zr::crosssection
