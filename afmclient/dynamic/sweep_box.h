#pragma once

#include "afmclient/dynamic/sweep_range.h"
#include "afmclient/parameters/zoom_history.h"

namespace zr::afmclient {

/// Runs the frequency sweep, and zooms and exports its chart.
/// The chart's range is a pair of parameters: the zoom buttons ask for it, and the axis follows the answer.
class TSweepBox : public QWidget {
public:
    explicit TSweepBox(TAfmClient& client);

private:
    /// In Hz.
    struct TFreqSweepDataState {
        int SweepStart = 0;
        int SweepStop = 0;
        int GraphStart = 0;
        int GraphStop = 0;
    };

    void LayOut();
    void sbtGetFreqSweepClick();
    void UpdateSweepState();
    void AddSweepPoints(std::span<const TCurvePoint> points);

    TFreqSweepDataState CurrentState() const;
    bool ShowsSweepRange() const;
    void sbtZoomClick();
    void sbtResetClick();
    void Restore(const std::optional<TFreqSweepDataState>& state);
    void UpdateZoomButtons();

    TAfmDoc& FDoc;
    TProcFreqSweep& FSweep;
    TZoomHistory<TFreqSweepDataState> FZoom;
    bool FWasRunning = false;

    TSweepChart* chrtFreqSweep = Named<TSweepChart>("chrtFreqSweep", FDoc);
    TSweepRange* FRange;
    QPushButton* sbtGetFreqSweep = Named<QPushButton>("sbtGetFreqSweep");
    QToolButton* sbtReset = NewToolButton("sbtReset", "RC_ZOOM_RESET", "Sweep and show the generator's whole range");
    QToolButton* sbtZoom = NewToolButton("sbtZoom", "RC_ZOOM", "Zoom to the sweep range");
    QToolButton* sbtZoomUndo = NewToolButton("sbtZoomUndo", "RC_ZOOM_UNDO", "Undo zoom");
    QToolButton* sbtZoomRedo = NewToolButton("sbtZoomRedo", "RC_ZOOM_REDO", "Redo zoom");
    QToolButton* sbtFs2Object = NewToolButton("sbtFs2Object", "RC_SWEEP_OPEN", "Open the sweep as a data set");
    QToolButton* sbtSaveFreqSweep =
        NewToolButton("sbtSaveFreqSweep", "RC_SWEEP_SAVE", "Save the sweep as a picture or as text");
};

} // namespace zr::afmclient
