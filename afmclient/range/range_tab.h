#pragma once

#include "afmclient/panel/feedback_box.h"
#include "afmclient/range/area_box.h"

namespace zr::afmclient {

/// The Range tab: where to scan, how to take a force curve, and where the sample stands.
class TfrmArea : public QWidget {
public:
    /// `setPointChart` repeats the force curve and its limits.
    TfrmArea(TAfmClient& client, TSetPointChart& setPointChart);

    void SetBackground(const QImage& picture, const TAreaRect& place)
    {
        FArea->Picture().SetBackground(picture, place);
    }

private:
    TAreaBox* FArea;
};

} // namespace zr::afmclient
