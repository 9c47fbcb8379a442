#pragma once

#include "afmclient/dynamic/sweep_chart.h"
#include "afmclient/panel/controls.h"
#include "afmclient/processes/client.h"

namespace zr::afmclient {

/// The generator's frequency and the two ends of the sweep. Each is an edit, an item of one slider and a selector of
/// the chart, and all three move together.
class TSweepRange : public QWidget {
    Q_OBJECT

public:
    TSweepRange(TAfmClient& client, TSweepChart& chart);

    int Start() const { return FEdits[TSweepChart::Start]->GetValueInt(); }
    int Stop() const { return FEdits[TSweepChart::Stop]->GetValueInt(); }
    /// What the generator can do.
    TRange Limits() const { return {sldGnFrequency->Minimum(), sldGnFrequency->Maximum()}; }

    /// Shows a frequency that the generator has not been told.
    void ShowFrequency(double frequency) { Show(TSweepChart::Frequency, frequency); }

signals:
    /// The start or the stop was entered or reported.
    void EndsChanged();

private:
    void LayOut();
    void OnLimits();
    void OnReportedEnd(int end);

    /// The value for `mark` that leaves the sweep at least 1 Hz for each point.
    double EnsureMinSpan(int mark, double value) const;
    void Show(int mark, double value);
    void Drag(int mark, double value);
    void Enter(int mark, double value);

    TAfmClient& FClient;
    TSweepChart& FChart;
    TGQMultiSlider* sldGnFrequency;
    /// By `TSweepChart::TMark`.
    const std::array<TGQEdit*, 3> FEdits;
    TGQEdit* edFreqSweepNumPoints = NewEdit("edFreqSweepNumPoints", {1, 1000}, 1000);
};

} // namespace zr::afmclient
