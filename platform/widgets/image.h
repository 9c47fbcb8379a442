#pragma once

#include "api/types.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace zr {

/// Draws in the widget's own (device-independent) pixels. The painter's state is restored afterwards.
using TDrawHook = std::function<void(QPainter&)>;

/// A surface that shows a bitmap or its owner's drawing, and reports the mouse.
/// For a pop-up menu use Qt's `setContextMenuPolicy`.
class TGQImage : public QWidget {
    Q_OBJECT

public:
    explicit TGQImage(QWidget* parent = nullptr);

    /// Runs at every paint, over the background colour and the bitmap.
    TDrawHook OnPaint;

    /// The background; white at first.
    virtual void SetColor(TColor color);
    TColor Color() const { return FColor; }

    /// Shown unscaled at the top left; its size becomes the size hint.
    void SetBitmap(QImage bitmap);
    const QImage& Bitmap() const { return FBitmap; }

    /// Asks for a new picture. Requests in a burst are painted once.
    virtual void Redraw() { update(); }

    QSize sizeHint() const override;

signals:
    void MouseDown(QMouseEvent* event);
    /// Also comes while no button is held.
    void MouseMove(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);
    /// A double click with the left button. `MouseDown` for its second press follows at once.
    void DblClick(QMouseEvent* event);

protected:
    /// The background, the bitmap and `OnPaint`.
    virtual void Draw(QPainter& painter);
    static void RunHook(const TDrawHook& hook, QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TColor FColor = clWhite;
    QImage FBitmap;
};

} // namespace zr
