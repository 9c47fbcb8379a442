#pragma once

#include "crosssection/core/profile.h"
#include "crosssection/ui/button_bar.h"

#include <QCursor>
#include <QTimer>

#include <variant>

class QKeyEvent;
class QMouseEvent;

namespace zr::crosssection {

class TFCrossSection;
class TProfileChart;

/// Turns the mouse and the keys on a profile's chart into operations of its window.
class TChartInput : public QObject {
public:
    TChartInput(TFCrossSection& window, const TButtonBar& buttons);

    /// Answers whether the key means something here.
    bool FormKeyDown(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLabelHit {
        int Line;
        int Label;
    };
    struct TMidlineHit {
        int Line;
    };
    struct TLineHit {
        int Line;
    };
    /// What lies under the pointer, or is held by it.
    using THit = std::variant<std::monostate, TLabelHit, TMidlineHit, TMarker, TLineHit>;

    THit HitTest(QPoint pixel) const;
    std::optional<TLabelHit> HitTestLabel(QPoint pixel) const;
    std::optional<TMidlineHit> HitTestMidline(QPoint pixel) const;
    std::optional<TMarker> HitTestMarker(QPoint pixel) const;
    std::optional<TLineHit> HitTestLine(QPoint pixel) const;
    /// Null where the label went while it was held.
    TCSLabel* FindLabel(TLabelHit hit) const;

    void IMCrossSectionMouseDown(QMouseEvent* event);
    void IMCrossSectionMouseMove(QMouseEvent* event);
    void IMCrossSectionMouseUp(QMouseEvent* event);
    void Hover(const QMouseEvent& event);
    void DragMidline(int line, QPoint pixel);
    void ShowCursorReadout(QPoint pixel) const;

    void PressChartButton(QPoint pixel);
    void TimerTimer();
    void MoveMarker(TMarker marker, double distance);
    void StepMarker(TMarker marker, bool forward);
    void StepLine(bool forward);
    void Mirror(bool& mirrored);

    TFCrossSection& FWindow;
    TProfile& FProfile;
    TProfileChart& FChart;
    const TButtonBar& FButtons;
    QCursor FDeleteCursor;

    THit FHeld;
    QPoint FDownPosition;
    QPoint FLastPosition;
    /// The value axis that stands still while a midline is dragged, instead of following it.
    std::optional<int> FFrozenAxis;
    /// Repeats a step button that is held.
    QTimer Timer;
};

} // namespace zr::crosssection
