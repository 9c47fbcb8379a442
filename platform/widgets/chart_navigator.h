#pragma once

#include "platform/widgets/chart_axis.h"

#include <QRect>

#include <array>

class QMouseEvent;
class QPainter;

namespace zr {

/// A drag with one button while exactly these modifier keys are held.
struct TDragGesture {
    Qt::MouseButton Button = Qt::NoButton;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

/// Zooms and moves the axes of a chart by mouse. The handlers answer whether they took the event.
class TChartNavigator {
public:
    explicit TChartNavigator(std::array<TGQChartAxis*, 3> axes) : FAxes(axes) {}

    void SetGestures(TDragGesture zoom, TDragGesture move);

    bool IsZooming() const { return FState == TState::Zooming; }
    bool IsMoving() const { return FState == TState::Moving; }
    bool IsZoomed() const;
    void ShowFullRange();

    bool MousePress(const QMouseEvent& event, const QRect& plot);
    bool MouseMove(const QMouseEvent& event);
    bool MouseRelease(const QMouseEvent& event);
    void DrawZoomFrame(QPainter& painter) const;

private:
    enum class TState { Idle, Zooming, Moving };

    QRect ZoomFrame() const;
    void ZoomTo(const QRect& frame);
    void MoveBy(QPoint shift);

    std::array<TGQChartAxis*, 3> FAxes;
    TDragGesture FZoomGesture{Qt::LeftButton, Qt::ControlModifier};
    TDragGesture FMoveGesture{Qt::LeftButton, Qt::AltModifier};

    TState FState = TState::Idle;
    Qt::MouseButton FButton = Qt::NoButton;
    QRect FPlot;
    QPoint FStart;
    QPoint FLatest;
};

} // namespace zr
