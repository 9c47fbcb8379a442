/*
 * Derives a scanner's nonlinearity correction from features taken to be evenly spaced, and writes
 * it to an ini file. Calibrate scales the sorted positions and measures them once from each end;
 * FitCubicThroughOrigin turns each list into a cubic. If either fit fails, there is no
 * calibration.
 */
#include "crosssection/core/calibration.h"

#include "platform/system/ini_file.h"

#include <Eigen/Cholesky>

#include <algorithm>
#include <cmath>
#include <set>

namespace zr::crosssection {
namespace {

constexpr double ScannerRange = 65535;
constexpr std::size_t CubicTerms = 4;

} // namespace

std::optional<TCubic> FitCubicThroughOrigin(std::span<const double> positions)
{
    // Fewer than four distinct positions leave the four-term normal equations singular. The
    // positions must also ascend from 0, as the last one serves as the span.
    if (std::set(positions.begin(), positions.end()).size() < CubicTerms)
        return std::nullopt;

    // Both axes are divided by the span: the sixth powers of 65535 would swamp the normal equations.
    const double span = positions.back();
    Eigen::Matrix4d normal = Eigen::Matrix4d::Zero();
    Eigen::Vector4d right = Eigen::Vector4d::Zero();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double u = positions[i] / span;
        const Eigen::Vector4d powers(1, u, u * u, u * u * u);
        normal += powers * powers.transpose();
        // The target is even spacing: five positions aim at 0, 0.25, 0.5, 0.75 and 1.
        right += powers * (static_cast<double>(i) / static_cast<double>(positions.size() - 1));
    }
    const Eigen::Vector4d scaled = normal.ldlt().solve(right);

    const double a = scaled[3] / (span * span);
    const double b = scaled[2] / span;
    // The fitted constant and linear terms are dropped; c is chosen so that the cubic maps 0 to 0
    // and 65535 to itself. Evenly spaced positions give a and b near 0 and c near 1.
    const double c = 1 - (a * ScannerRange + b) * ScannerRange;
    return std::isfinite(c) ? std::optional(TCubic{a, b, c}) : std::nullopt;
}

std::optional<TCalibration> Calibrate(std::vector<double> features, double length)
{
    // A length of zero makes the scale infinite, which the check below refuses.
    const double scale = ScannerRange / length;
    if (features.empty() || !std::isfinite(scale))
        return std::nullopt;
    std::ranges::sort(features);

    std::vector<double> fromFirst;
    std::vector<double> fromLast;
    for (std::size_t i = 0; i < features.size(); ++i) {
        // Both lists start at 0: features 2, 5, 9 give 0, 3, 7 from the first and 0, 4, 7 from the
        // last, before scaling.
        fromFirst.push_back((features[i] - features.front()) * scale);
        fromLast.push_back((features.back() - features[features.size() - 1 - i]) * scale);
    }
    const std::optional<TCubic> forward = FitCubicThroughOrigin(fromLast);
    const std::optional<TCubic> backward = FitCubicThroughOrigin(fromFirst);
    return forward && backward ? std::optional(TCalibration{*forward, *backward}) : std::nullopt;
}

TStatus WriteCalibration(const QString& path, const TCalibration& calibration)
{
    const auto& [forward, backward] = calibration;
    const std::pair<const char*, double> values[] = {{"smpl_cuba01", forward.A},  {"smpl_cubb01", forward.B},
                                                     {"smpl_cubc01", forward.C},  {"smpl_cuba10", backward.A},
                                                     {"smpl_cubb10", backward.B}, {"smpl_cubc10", backward.C}};
    TIniFile file(path);
    for (const auto& [key, value] : values)
        file.WriteFloat("Nonlinearity correction", key, value);
    return file.Save();
}

} // namespace zr::crosssection
