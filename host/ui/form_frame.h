#pragma once

#include "platform/widgets/form.h"

#include <QMdiSubWindow>

namespace zr::host {

/// The frame of a window in the MDI area. The window decides about closing and has a say in its size.
class TFormFrame final : public QMdiSubWindow {
    Q_OBJECT

public:
    TFormFrame(TForm& form, IZRClass* owner);

    TForm& Form() const { return FForm; }
    /// The object that stands for the window, or null.
    IZRClass* Owner() const { return FOwner; }
    /// What the window shows, as it tells or else as its owner does.
    TWMGetCurrentData CurrentData() const;

    /// Gives the window `clientSize`, or the largest size with which it agrees and the frame fits into `room`.
    void FitInto(QSize clientSize, QSize room);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::Edges EdgesAt(QPoint position) const;
    QSize Negotiate(QSize clientSize, Qt::Edges edges) const;
    void DragEdges(QPoint distance);

    TForm& FForm;
    IZRClass* FOwner;
    Qt::Edges FDraggedEdges;
    QPoint FDragOrigin;
    QRect FGeometryBeforeDrag;
};

} // namespace zr::host
