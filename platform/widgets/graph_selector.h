#pragma once

#include "api/types.h"

#include <QObject>
#include <QPen>
#include <QRect>

#include <memory>
#include <vector>

class QMouseEvent;
class QPainter;
class QWidget;

namespace zr {

class TGQAxis;

/// A line across a plot area that marks a value of one axis and that the user can drag along that axis.
class TGQGraphSelector : public QObject {
    Q_OBJECT

public:
    TGQGraphSelector(const TGQAxis& axis, TColor color, Qt::PenStyle style);

    const TGQAxis& Axis() const { return FAxis; }

    /// The marked value, 0 at first. Only dragging is held within the axis' range: a value set outside it is
    /// kept, and shows once the range covers it. `SetPos` ignores values that are not finite.
    double Pos() const { return FPos; }
    void SetPos(double value);

    const QPen& Pen() const { return FPen; }
    void SetColor(TColor color);

    /// A hidden selector cannot be dragged.
    bool IsVisible() const { return FVisible; }
    void SetVisible(bool visible);

signals:
    /// Something that shows has changed, by the user or by the program.
    void Changed();

private:
    const TGQAxis& FAxis;
    double FPos = 0;
    QPen FPen;
    bool FVisible = true;
};

/// The selectors of one chart or axis image, with their drawing and dragging.
///
/// The widget that owns them repaints on `Changed`, calls `Draw`, and offers its mouse events to the three
/// handlers, which answer whether a drag took the event.
class TGQGraphSelectors : public QObject {
    Q_OBJECT

public:
    /// `widget` shows a split cursor over a selector; it needs mouse tracking for that.
    explicit TGQGraphSelectors(QWidget& widget) : FWidget(widget) {}

    /// Appends a selector on `axis`: an upright line for a horizontal axis, a level one for a vertical axis.
    TGQGraphSelector& Add(const TGQAxis& axis, TColor color, Qt::PenStyle style = Qt::SolidLine);
    int Count() const { return static_cast<int>(FItems.size()); }
    TGQGraphSelector& operator[](int index) const { return *FItems.at(static_cast<std::size_t>(index)); }

    void Draw(QPainter& painter, const QRect& plot) const;
    bool MousePress(const QMouseEvent& event, const QRect& plot);
    bool MouseMove(const QMouseEvent& event, const QRect& plot);
    bool MouseRelease(const QMouseEvent& event);

signals:
    /// The user is dragging selector `index`, which has a new position.
    void SelectorChanging(int index);
    /// The user has let go of selector `index` after moving it.
    void SelectorChanged(int index);
    void Changed();

private:
    int HitTest(QPoint point, const QRect& plot) const;
    void ShowCursorFor(int index);

    QWidget& FWidget;
    std::vector<std::unique_ptr<TGQGraphSelector>> FItems;
    int FDragged = -1;
    QPoint FGrabPoint;
    bool FMoved = false;
    bool FShowsCursor = false;
};

} // namespace zr
