#include "platform/widgets/spline.h"

#include <algorithm>
#include <array>

namespace zr {
namespace {

/// The poles of the filter that turns samples into B-spline coefficients, for the degrees 3, 4 and 5
/// (M. Unser, "Splines: a perfect fit for signal and image processing", 1999). A pole of 0 changes nothing.
constexpr double Poles[3][2] = {
    {-0.267949192431123, 0},
    {-0.361341225900220, -0.013725429297339},
    {-0.430575347099973, -0.043096288203265},
};

/// The points continued by mirroring them through the end points, which keeps a straight line straight.
QPointF Continued(std::span<const QPointF> points, int index)
{
    const int last = static_cast<int>(points.size()) - 1;
    if (index < 0)
        return 2 * points.front() - Continued(points, -index);
    if (index > last)
        return 2 * points.back() - Continued(points, 2 * last - index);
    return points[index];
}

template <class TIterator>
void Filter(TIterator first, TIterator last, double pole)
{
    for (QPointF previous = *first; first != last; ++first)
        previous = *first = (1 - pole) * *first + pole * previous;
}

} // namespace

TSpline::TSpline(std::span<const QPointF> points, int degree) : FDegree(degree)
{
    for (int i = -Reach; i < static_cast<int>(points.size()) + Reach; ++i)
        FCoefficients.push_back(Continued(points, i));
    for (const double pole : Poles[degree - 3]) {
        Filter(FCoefficients.begin(), FCoefficients.end(), pole);
        Filter(FCoefficients.rbegin(), FCoefficients.rend(), pole);
    }
}

// De Boor's algorithm on knots at the integers; the shift centres B-spline i on t = i.
QPointF TSpline::At(double t) const
{
    const double shifted = t + Reach + (FDegree + 1) / 2.0;
    const int span = static_cast<int>(shifted);
    std::array<QPointF, 6> blend;
    std::copy_n(FCoefficients.begin() + span - FDegree, FDegree + 1, blend.begin());
    for (int level = 1; level <= FDegree; ++level) {
        for (int j = FDegree; j >= level; --j) {
            const double share = (shifted - span + FDegree - j) / (FDegree + 1 - level);
            blend[j] = (1 - share) * blend[j - 1] + share * blend[j];
        }
    }
    return blend[FDegree];
}

} // namespace zr
