#pragma once

#include "afmclient/panel/controls.h"
#include "afmclient/processes/client.h"
#include "platform/widgets/chart.h"

namespace zr::afmclient {

/// The load along the bottom axis, with the set point, and the limits and points of the last force curve.
class TSetPointChart : public TGQChart {
public:
    /// The indices of `Selectors`. The first two belong to whoever sets up force curves.
    enum TSelector { Top, Bottom, SetPoint };

    TSetPointChart();

    void AddFvsDPoints(std::span<const TCurvePoint> points);
};

/// The feedback loop's sliders, and the set point's chart.
class TFeedbackBox : public QWidget {
public:
    explicit TFeedbackBox(TAfmClient& client);

    TSetPointChart& SetPointChart() const { return *chrtSetPoint; }

private:
    void BindDelay();
    void BindSetPointChart();
    void UpdateRanges();

    TAfmDoc& FDoc;
    TSliderColumn FDelay{"FbDelay", "Delay", {1, 255}};
    TSliderColumn FGain{"FbPropGain", "Proportional Gain", {0, 63}};
    TSliderColumn FSetPoint{"FbSetPoint", "Set-point (Load), %", {0, 100}};
    TSetPointChart* chrtSetPoint = Named<TSetPointChart>("chrtSetPoint");
};

} // namespace zr::afmclient
