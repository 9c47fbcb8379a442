#pragma once

#include "crosssection/core/curve.h"
#include "crosssection/core/settings.h"
#include "framework/core/fits.h"

namespace zr::crosssection {

struct TCSLineOptions : TCSLineSettings {
    /// Reverses the order of the values.
    bool MirrorX = false;
    /// Flips the values within their range.
    bool MirrorY = false;
};

/// What the chain found on its way, in the units of the curve.
struct TTrend {
    /// The least-squares line before tilt removal, or the one that the user dragged.
    TLineFit Regression;
    /// What `Normalize` subtracted.
    double Offset = 0;
};

/// Replaces each value by the step to the next one, not divided by the distance, and drops the last row.
void ApplyDerivative(TCurve& curve);

/// Smooths over `points` samples on each side and drops that many rows at each end. A curve that would keep fewer
/// than two rows stays as it is.
void ApplyGaussFilter(TCurve& curve, int points);

/// Mirrors, differences, smooths, removes the parabola, removes the tilt and normalises, in this order and as far as
/// `options` say. Both removals keep the constant term. A given `regression` is used instead of a new fit.
TTrend ApplyProcessing(TCurve& curve, const TCSLineOptions& options, std::optional<TLineFit> regression = {});

} // namespace zr::crosssection
