#pragma once

#include "afmclient/panel/feedback_box.h"
#include "afmclient/range/limit_controls.h"

namespace zr::afmclient {

/// Sets up a force-distance curve, takes one and draws it. The Control tab's chart repeats limits and curve.
class TForceBox : public QWidget {
public:
    TForceBox(TAfmClient& client, TSetPointChart& setPointChart);

private:
    void SetUpCharts();
    void LayOut(QGridLayout* grid);

    void SetFvsdMode();
    /// Where a distance limit of 0 lies on the charts.
    double ChartOrigin() const;
    void ShowSelectors();
    void chrtFvsDSelectorChanged(const TGQChart& chart, int index);

    void sbtGetCurveClick();
    void UpdateGetCurve();

    TAfmClient& FClient;
    TGQChart* chrtFvsD = Named<TGQChart>("chrtFvsD");
    const std::array<TGQChart*, 2> FCharts;
    QPushButton* sbtGetCurve = Named<QPushButton>("sbtGetCurve");
    TLimitControls* FDistance = nullptr;
    TLimitControls* FLoad = nullptr;
    bool FLastAbsolute;
    bool FWasRunning = false;
    bool FDraggingSelector = false;
};

} // namespace zr::afmclient
