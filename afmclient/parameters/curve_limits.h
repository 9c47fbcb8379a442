#pragma once

#include "api/types.h"

#include <array>

namespace zr::afmclient {

/// The values of the parameter "Controlled parameter".
enum class TCurveControl { Distance, Load };

/// The two ends of a force curve, in nm or in percent of the load.
using TCurveLimits = std::array<double, 2>;
inline constexpr int TopLimit = 0;
inline constexpr int BottomLimit = 1;

/// The rules for the limits of a force curve. Relative limits count from the present reading.
class TCurveLimitRules {
public:
    /// `extension` is the range of the Z-extension.
    TCurveLimitRules(TCurveControl control, bool absolute, TRange extension);

    /// What the user may enter for limit `index`.
    TRange Allowed(int index) const { return FAllowed.at(index); }
    TRange SliderRange() const;

    /// Between a limit and its thumb, in either direction. Loads grow downwards on their slider.
    double ToSlider(double value) const;

    /// Whether the limits are far enough apart: 1 nm, or 0.1 %, for each of the curve's points.
    bool KeepsGap(const TCurveLimits& limits, int points) const;

    /// With limit `index` as near to `value` as is allowed. When `coupled`, the other one keeps its distance.
    TCurveLimits Moved(TCurveLimits limits, int index, double value, bool coupled) const;

private:
    TCurveControl FControl;
    bool FAbsolute;
    std::array<TRange, 2> FAllowed;
};

/// The same places after a change from relative to absolute limits, or back, in whole units.
TCurveLimits RebaseLimits(const TCurveLimits& limits, bool toAbsolute, double reading);

} // namespace zr::afmclient
