/*
 * Shows the progress of a computation that runs in the user interface's own thread, and lets the
 * user stop it. Between the outermost Begin and End an event watcher asks Swallows about events,
 * and SetProgress now and then lets Qt process what is waiting. A click on Stop or the Esc key
 * only sets a flag; the computation learns of it from SetProgress and must end by itself.
 */
#include "host/ui/progress_panel.h"

#include "host/ui/host_icon.h"
#include "platform/system/numbers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QToolButton>

namespace zr::host {

namespace {

// Calls of SetProgress that follow each other faster only return the flag, so a tight loop can
// call it often.
constexpr int EventIntervalMs = 50;

} // namespace

TProgressPanel::TProgressPanel() : FBar(new QProgressBar), FStopButton(new QToolButton)
{
    setObjectName("ProgressPanel");
    FBar->setObjectName("ProgressBar");
    FBar->setFixedSize(fontMetrics().averageCharWidth() * 28, fontMetrics().height() + 2);
    FStopButton->setObjectName("StopButton");
    FStopButton->setText("Stop");
    FStopButton->setToolTip("Stop the computation (Esc)");
    FStopButton->setIcon(HostIcon("stop"));
    FStopButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FStopButton->setFocusPolicy(Qt::NoFocus);
    connect(FStopButton, &QToolButton::clicked, this, [this] { FStopRequested = true; });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(FBar);
    layout->addWidget(FStopButton);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hide();
}

void TProgressPanel::Begin()
{
    // Nested computations share one display. The flag is cleared only by the outermost Begin, so a
    // request to stop holds for all levels.
    if (FDepth++ > 0)
        return;
    FStopRequested = false;
    FModalAtBegin = QApplication::activeModalWidget();
    FWaitCursor.emplace();
    FInputGuard.emplace([this](const QObject& receiver, QEvent& event) { return Swallows(receiver, event); });
    FBar->setValue(0);
    show();
    FSinceEvents.start();
}

void TProgressPanel::End()
{
    // An End without a Begin is ignored.
    if (FDepth == 0 || --FDepth > 0)
        return;
    FInputGuard.reset();
    FWaitCursor.reset();
    hide();
}

bool TProgressPanel::SetProgress(double percent)
{
    if (FDepth == 0)
        return false;
    if (FSinceEvents.hasExpired(EventIntervalMs)) {
        FBar->setValue(RoundToIndex(percent, 0, 100));
        QApplication::processEvents();
        // Restarted after the events, so the time they took does not count towards the next
        // interval.
        FSinceEvents.start();
    }
    return FStopRequested;
}

bool TProgressPanel::Swallows(const QObject& receiver, QEvent& event)
{
    // A question or a message of the computation itself needs its answer.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != FModalAtBegin)
        return false;

    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // Other keys are swallowed too, but do not take back an earlier request.
        FStopRequested |= static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
        // Accepting the override keeps the key from becoming a shortcut.
        event.accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return !IsOnStopButton(receiver, event);
    case QEvent::Close:
        // A close called by the program passes; one from the window system is refused.
        if (!event.spontaneous())
            return false;
        event.ignore();
        return true;
    case QEvent::Quit:
    case QEvent::Shortcut:
    case QEvent::Drop:
        return true;
    default:
        return event.isInputEvent();
    }
}

bool TProgressPanel::IsOnStopButton(const QObject& receiver, const QEvent& event) const
{
    // A click is stopped at the native window already, before it can move the focus and activate a view.
    if (!receiver.isWindowType())
        return &receiver == FStopButton;
    const QPoint position = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
    // While the button is down, events outside it pass as well: it must see the release to come up
    // again.
    return FStopButton->isDown() || FStopButton->rect().contains(FStopButton->mapFromGlobal(position));
}

} // namespace zr::host
