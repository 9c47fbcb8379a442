#pragma once

#include "afmclient/panel/controls.h"
#include "afmclient/parameters/curve_limits.h"
#include "afmclient/processes/client.h"

namespace zr::afmclient {

/// The two limits of a force curve, by distance or by load: two edits and a slider with two thumbs.
class TLimitControls : public QObject {
    Q_OBJECT

public:
    /// The edits go into the first row of `grid`; the caller places `Slider`.
    TLimitControls(TAfmClient& client, TCurveControl control, QGridLayout& grid, QObject* parent);

    TGQMultiSlider* Slider() const { return FSlider; }
    void SetVisible(bool visible);

    /// As the edits show them.
    TCurveLimits Limits() const { return {FEdits[TopLimit]->GetValue(), FEdits[BottomLimit]->GetValue()}; }
    /// As if the user had typed it.
    void Enter(int index, double value) { FEdits.at(index)->SetValue(value); }

    /// Gives edits and slider the ranges of absolute or of relative limits, whichever hold.
    void ApplyRanges();
    /// After "Absolute" has changed: converts the limits so that they mean the same places, and sends them.
    void Rebase();

signals:
    /// Also for each step of a drag.
    void LimitsShown();

private:
    TCurveLimitRules Rules() const;
    TCurveLimits Dragged(int index) const;
    void Show(const TCurveLimits& limits);
    void SetFvsdLimits();
    void Send(TCurveLimits limits, int index, bool both);
    void DrawReading(QPainter& painter, const QRect& band) const;

    TAfmClient& FClient;
    TCurveControl FControl;
    std::array<TParameterId, 2> FParameters{};
    std::array<TGQEdit*, 2> FEdits{};
    std::array<QLabel*, 2> FCaptions{};
    TGQMultiSlider* FSlider;
};

} // namespace zr::afmclient
