#pragma once

#include "platform/widgets/axis.h"

#include <optional>

namespace zr {

/// An axis of a `TGQChart`. Each end of its range follows the curves until the program sets it.
///
/// `Minimum` and `Maximum` always give the range that shows, the user's zoom included, and are up to date as soon
/// as a series has changed. A horizontal axis spans its curves exactly; a vertical one leaves a little room and ends
/// on round values. Without curves the range stays what it was.
class TGQChartAxis : public TGQAxis {
public:
    using TGQAxis::TGQAxis;

    /// These fix the given ends, and end the user's zoom of this axis.
    void SetRange(double minimum, double maximum) override;
    void SetMinimum(double minimum) override;
    void SetMaximum(double maximum) override;

    /// Whether both ends follow the curves, as they do at first.
    bool IsAutoScale() const { return !FFixedMinimum && !FFixedMaximum; }
    /// On frees both ends; off fixes them where they are. Either way the user's zoom of this axis ends.
    void SetAutoScale(bool on);

private:
    friend class TGQChart;
    friend class TChartNavigator;

    struct TRange {
        double Minimum = 0;
        double Maximum = 1;
    };

    void FitTo(double low, double high);
    void Zoom(std::optional<TRange> range);
    bool IsZoomed() const { return FZoom.has_value(); }
    void Fix(std::optional<double> minimum, std::optional<double> maximum);
    TRange FullRange() const;
    void Show();

    TRange FFitted;
    std::optional<double> FFixedMinimum;
    std::optional<double> FFixedMaximum;
    std::optional<TRange> FZoom;
};

} // namespace zr
