#pragma once

#include "api/types.h"
#include "platform/system/area_rect.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <optional>

class QMouseEvent;
class QPainter;

namespace zr {

class TGQBufferedImage;

/// A figure that the user draws with the left button and moves with the right one, on a picture that shows a
/// range of values. It draws itself, in blue stripes, and handles the mouse itself. Setters raise no signal.
class TGQAreaSelector : public QObject {
    Q_OBJECT

public:
    /// Attaches the selector to a picture; null detaches it, and it then neither draws nor hears the mouse.
    void SetImage(TGQBufferedImage* image);

    /// The values at the picture's edges; 0 to 100 at first. The figure stays as it is until `Update`.
    void SetRange(const TAreaRect& range);
    const TAreaRect& Range() const { return FRange; }

    /// Moves every point or edge that lies outside the range to the range's edge, and redraws.
    void Update();

    /// The conversions give nothing while the selector is detached or its range is empty.
    std::optional<QPoint> ValueToPixel(TDPoint value) const;
    std::optional<QRect> ValueToPixel(const TAreaRect& rect) const;
    std::optional<TDPoint> PixelToValue(QPoint pixel) const;

    /// What `Update` would make of a point or a rectangle.
    TDPoint Constrained(TDPoint point) const { return FRange.Constrained(point); }
    TAreaRect Constrained(const TAreaRect& rect) const { return FRange.Constrained(rect); }

signals:
    /// The user is dragging. The handler may correct the figure.
    void Changing();
    /// The user let go after a change.
    void Changed();

protected:
    explicit TGQAreaSelector(QObject* parent);

    /// How near, in pixels, the pointer must be to take hold of an edge or an end.
    static constexpr int Reach = 3;

    /// A button went down at `pixel`, which shows `value`. True if that alone changed the figure.
    virtual bool BeginDrag(Qt::MouseButton button, QPoint pixel, TDPoint value) = 0;
    /// The pointer is at `value`, which is `shift` away from where the button went down.
    virtual void Drag(TDPoint value, TDPoint shift) = 0;
    virtual void Constrain() = 0;
    /// These two run only while the conversions work.
    virtual void Draw(QPainter& painter) const = 0;
    virtual Qt::CursorShape CursorAt(QPoint pixel) const;

    /// As much of `shift` as keeps the figure with the corners `a` and `b` inside the range.
    TDPoint AllowedShift(TDPoint a, TDPoint b, TDPoint shift) const;
    void Redraw();
    static void DrawMarker(QPainter& painter, QPoint pixel);

private:
    struct TDrag {
        Qt::MouseButton Button = Qt::NoButton;
        TDPoint Start;
        bool Changed = false;
    };

    bool CanConvert() const;
    void MouseDown(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);
    void ReportDrag();

    QPointer<TGQBufferedImage> FImage;
    TAreaRect FRange{0, 0, 100, 100};
    std::optional<TDrag> FDrag;
};

/// A rectangle. A left drag from outside draws a new one; from inside it takes the edge or corner that is
/// near, or else the whole. A right drag moves the whole.
class TGQRectSelector : public TGQAreaSelector {
    Q_OBJECT

public:
    using THandle = TRectHandle;

    explicit TGQRectSelector(QObject* parent = nullptr) : TGQAreaSelector(parent) {}

    const TAreaRect& Selection() const { return FSelection; }
    void SetSelection(const TAreaRect& selection);

    /// What the user is dragging. It changes when an edge is pulled across the opposite one.
    THandle Handle() const { return FHandle; }

private:
    bool BeginDrag(Qt::MouseButton button, QPoint pixel, TDPoint value) override;
    void Drag(TDPoint value, TDPoint shift) override;
    void Constrain() override { FSelection = Constrained(FSelection); }
    void Draw(QPainter& painter) const override;
    Qt::CursorShape CursorAt(QPoint pixel) const override;
    std::optional<THandle> HandleAt(QPoint pixel) const;

    TAreaRect FSelection;
    THandle FHandle = THandle::Whole;
    TAreaRect FStartSelection;
    THandle FStartHandle = THandle::Whole;
};

/// A line. A left drag draws a new one; a right drag moves the end that is near, or else the whole.
class TGQLineSelector : public TGQAreaSelector {
    Q_OBJECT

public:
    explicit TGQLineSelector(QObject* parent = nullptr) : TGQAreaSelector(parent) {}

    const std::array<TDPoint, 2>& Points() const { return FPoints; }
    void SetPoints(TDPoint first, TDPoint second);

private:
    bool BeginDrag(Qt::MouseButton button, QPoint pixel, TDPoint value) override;
    void Drag(TDPoint value, TDPoint shift) override;
    void Constrain() override { FPoints = {Constrained(FPoints[0]), Constrained(FPoints[1])}; }
    void Draw(QPainter& painter) const override;

    std::array<TDPoint, 2> FPoints;
    std::array<TDPoint, 2> FStartPoints;
    std::optional<int> FDraggedEnd;
};

/// One point. It jumps to a left click and follows a drag with either button.
class TGQPointSelector : public TGQAreaSelector {
    Q_OBJECT

public:
    explicit TGQPointSelector(QObject* parent = nullptr) : TGQAreaSelector(parent) {}

    TDPoint Point() const { return FPoint; }
    void SetPoint(TDPoint point);

private:
    bool BeginDrag(Qt::MouseButton button, QPoint pixel, TDPoint value) override;
    void Drag(TDPoint value, TDPoint shift) override;
    void Constrain() override { FPoint = Constrained(FPoint); }
    void Draw(QPainter& painter) const override;

    TDPoint FPoint;
    TDPoint FStartPoint;
};

} // namespace zr
