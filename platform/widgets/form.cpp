/*
 * Routes messages to a window's event handler until `Destroy` sets a flag, which stops the routing
 * before the clean-up starts; the widget itself is deleted later, from the event loop.
 */
#include "platform/widgets/form.h"

#include <QMdiSubWindow>

#include <utility>

namespace zr {

void TForm::Dispatch(TMessage& message)
{
    if (const auto* event = message.As<TWMZREvent>(); event && !FDestroyed)
        HandleEvent(event->Event, event->A, event->B);
}

void TForm::Destroy()
{
    // Set before `FormDestroy` runs, so that a nested call from there or from a slot of
    // `Destroying` returns at once.
    if (std::exchange(FDestroyed, true))
        return;
    FormDestroy();
    emit Destroying(this);
    hide();
    deleteLater();
}

void TForm::SetClientSize(QSize size)
{
    size = size.expandedTo(minimumSize()).boundedTo(maximumSize());
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (frame->isMaximized() || frame->isMinimized())
            frame->showNormal();
        frame->resize(size.grownBy(frame->contentsMargins()));
    }
    resize(size);
}

void TForm::AddMergedMenu(QMenu* menu)
{
    FMergedMenus.append(menu);
}

} // namespace zr
