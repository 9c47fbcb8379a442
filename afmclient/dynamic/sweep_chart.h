#pragma once

#include "afmclient/parameters/document.h"
#include "afmclient/processes/process_messages.h"
#include "platform/widgets/chart.h"

namespace zr::afmclient {

/// Amplitude and phase of the last frequency sweep, with its Q factor.
class TSweepChart : public TGQChart {
public:
    /// The indices of `Selectors`, and of the frequency slider's items.
    enum TMark { Frequency, Start, Stop };

    explicit TSweepChart(const TAfmDoc& doc);

    const TGQLineSeries& Amplitude() const { return Series(0); }
    const TGQLineSeries& Phase() const { return Series(1); }

    /// Scales the chart to these points, and puts the frequency's selector on the highest of them.
    void AddSweepPoints(std::span<const TCurvePoint> points);
    void ClearSweep();

    /// For the generator frequency that the instrument last reported.
    void ComputeQFactor();
    void SetInfoVisible(bool visible);

private:
    void chrtFreqSweepMouseDown(QMouseEvent* event);
    void chrtFreqSweepDrawBuffer(QPainter& painter) const;

    const TAfmDoc& FDoc;
    /// 0 while none is known.
    double FQFactor = 0;
    bool FInfoVisible = false;
};

} // namespace zr::afmclient
