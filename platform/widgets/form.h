#pragma once

#include "api/messages.h"

#include <QPointer>
#include <QWidget>

class QMenu;

namespace zr {

/// The base of view windows and pages: a widget that receives the messages of `api/messages.h`.
///
/// A window ends in two steps. `Destroy` detaches it at once, through `FormDestroy`; the widget's
/// memory goes later, from the event loop. So a window may end itself inside one of its own handlers,
/// and its destructor must not touch the host, its module or its owner.
class TForm : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Passes `WM_ZR_EVENT` to `HandleEvent` and ignores the rest.
    virtual void Dispatch(TMessage& message);

    /// The window became the active one of the MDI area.
    virtual void FormActivate() {}
    /// The user or the host wants the window closed. A window that belongs to an object removes that
    /// object instead, whose destructor calls `Destroy`.
    virtual void FormClose() { Destroy(); }

    /// Ends the window; a second call does nothing.
    void Destroy();
    bool IsDestroyed() const { return FDestroyed; }

    /// Resizes the window so that this widget, without the frame, has `size`.
    void SetClientSize(QSize size);

    /// The menus that join the main menu while the window is active.
    void AddMergedMenu(QMenu* menu);
    QList<QMenu*> MergedMenus() const { return FMergedMenus; }

signals:
    /// Emitted by `Destroy`, after `FormDestroy`.
    void Destroying(zr::TForm* form);

protected:
    /// An event of `api/events.h`, passed on by the window's wrapper, the page's frame or the host.
    virtual void HandleEvent(int /*event*/, void* /*a*/, void* /*b*/) {}
    /// Let go of the field, the pages and everything else outside the widget.
    virtual void FormDestroy() {}

private:
    QList<QMenu*> FMergedMenus;
    bool FDestroyed = false;
};

} // namespace zr
