#pragma once

#include "api/types.h"

#include <optional>
#include <span>
#include <vector>

namespace zr {

class TPZRMatrixData;

/// With d the deviation from the mean. `Zmean`, `Ra` and `Rq` are in the values' unit. Values that
/// are not finite are left out; without any others all five are 0.
struct TRoughnessStats {
    double Zmean = 0;
    /// The mean of |d|.
    double Ra = 0;
    /// The root of the mean of d^2.
    double Rq = 0;
    /// The mean of d^3 over Rq^3, and of d^4 over Rq^4; both 0 where Rq is.
    double Rsk = 0;
    double Rku = 0;
};

/// Of the whole matrix, or of `rect`, which is clamped and ordered in place. Nothing for a field
/// that is no matrix.
std::optional<TRoughnessStats> CalcRoughnessStats(const TPZRMatrixData& matrix, TRect* rect = nullptr);

TRoughnessStats CalcRoughnessStatsOfValues(std::span<const double> values);

/// The same figures of values that come a run at a time, in two passes over the same runs: each run to
/// `AddToMean`, then each again to `AddToMoments`. Values that are not finite are left out.
class TRoughnessSums {
public:
    void AddToMean(std::span<const double> run);
    void AddToMoments(std::span<const double> run);
    TRoughnessStats Stats() const;

private:
    /// `run` without the values that are not finite.
    std::span<const double> FiniteOf(std::span<const double> run);

    double FOrigin = 0;
    double FSum = 0;
    double FCount = 0;
    double FAbsolute = 0;
    double FSquares = 0;
    double FCubes = 0;
    double FFourths = 0;
    std::vector<double> FFinite;
};

} // namespace zr
