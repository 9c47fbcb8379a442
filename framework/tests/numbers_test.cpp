/*
 * Checks the roughness statistics and the line and parabola fits against known results. Gaps,
 * infinities, empty input and too few points are among the cases, so the tests also fix what the
 * functions answer where the formulas have no result.
 */
#include "framework/core/fits.h"
#include "framework/core/roughness.h"
#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zr {
namespace {

using TValues = std::vector<double>;

void ExpectStats(const TRoughnessStats& actual, const TRoughnessStats& expected)
{
    EXPECT_NEAR(actual.Zmean, expected.Zmean, 1e-12);
    EXPECT_NEAR(actual.Ra, expected.Ra, 1e-12);
    EXPECT_NEAR(actual.Rq, expected.Rq, 1e-12);
    EXPECT_NEAR(actual.Rsk, expected.Rsk, 1e-12);
    EXPECT_NEAR(actual.Rku, expected.Rku, 1e-12);
}

/// Of 0, 0, 0, 4, whose deviations are -1, -1, -1, 3.
const TRoughnessStats OneSpike{1, 1.5, std::sqrt(3.0), 2 / std::sqrt(3.0), 21.0 / 9};

TEST(Roughness, OfValues)
{
    // Non-finite values are left out before anything is counted. A thousand equal values must give
    // zero skewness and kurtosis, not a quotient of rounding residues.
    const std::pair<TValues, TRoughnessStats> cases[] = {
        {{0, 0, 0, 4}, OneSpike},
        {{NAN, 0, 0, INFINITY, 0, 4}, OneSpike},
        {TValues(1000, 0.1), {0.1, 0, 0, 0, 0}},
        {{}, {}},
        {{NAN}, {}},
    };
    for (const auto& [values, expected] : cases)
        ExpectStats(CalcRoughnessStatsOfValues(values), expected);
}

TEST(Roughness, OfARectangleThatIsClampedAndOrdered)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPZRMatrixData matrix(TPMatrixDataBase::CreateZRMatrixData(dataSet, "Topography", "Topography", 4, 3, dt2us));
    matrix->SetValue(0, 0, 8);
    matrix->SetValue(3, 2, 4);

    // Clamped to the 4 by 3 matrix and ordered, the corners are (2, 1) and (3, 2): four samples,
    // of which only (3, 2) is not zero. The 8 at (0, 0) stays outside.
    TRect rect{9, 7, 2, 1};
    ExpectStats(*CalcRoughnessStats(matrix, &rect), OneSpike);
    EXPECT_EQ(rect, (TRect{2, 1, 3, 2}));
    // The whole matrix sums to 12 over 12 samples.
    EXPECT_EQ(CalcRoughnessStats(matrix)->Zmean, 1);
    EXPECT_FALSE(CalcRoughnessStats(TPZRMatrixData()));
}

TEST(Fits, Line)
{
    // A gap keeps its place: 10, 14 and 16 lie at 0, 2 and 3, hence slope 2. Equal abscissae give
    // slope 0 and the mean, (1 + 2 + 6) / 3 = 3.
    const std::pair<TLineFit, TLineFit> cases[] = {
        {FitLine(TValues{0, 2, 1, 3}), {0.8, 0.3}},
        {FitLine(TValues{10, NAN, 14, 16}), {2, 10}},
        {FitLine(TValues{7}), {0, 7}},
        {FitLine(TValues{}), {0, 0}},
        {FitLine(TValues{4, 0, 1}, TValues{9, 1, 3}), {2, 1}},
        {FitLine(TValues{0.1, 0.1, 0.1}, TValues{1, 2, 6}), {0, 3}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual.Slope, expected.Slope, 1e-12);
        EXPECT_NEAR(actual.Intercept, expected.Intercept, 1e-12);
    }
}

TEST(Fits, Parabola)
{
    // 2 u^2 + 3 u + 5 at u = 1 to 5, with a gap that makes the abscissae lopsided.
    const TParabolaFit fit = FitParabola(TValues{10, NAN, 32, 49, 70}, 1);
    EXPECT_NEAR(fit.A, 2, 1e-12);
    EXPECT_NEAR(fit.B, 3, 1e-12);
    EXPECT_NEAR(fit.C, 5, 1e-12);
    // Two points cannot settle three coefficients, so the fit is zero there.
    EXPECT_EQ(FitParabola(TValues{1, 2}).At(1), 0);
}

} // namespace
} // namespace zr
