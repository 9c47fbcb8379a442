#pragma once

#include "host/ui/event_watcher.h"
#include "platform/widgets/dialogs.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <optional>

class QProgressBar;
class QToolButton;

namespace zr::host {

/// The progress bar and the Stop button of the status bar. While a computation runs, timers and
/// sockets are served, and the user can do nothing but stop it.
class TProgressPanel final : public QWidget {
public:
    TProgressPanel();

    void Begin();
    void End();
    /// Answers whether the user asked to stop.
    bool SetProgress(double percent);

private:
    bool Swallows(const QObject& receiver, QEvent& event);
    bool IsOnStopButton(const QObject& receiver, const QEvent& event) const;

    QProgressBar* FBar;
    QToolButton* FStopButton;
    int FDepth = 0;
    bool FStopRequested = false;
    QElapsedTimer FSinceEvents;
    /// The dialog from which the computation was started, if any.
    QPointer<QWidget> FModalAtBegin;
    std::optional<TWaitCursor> FWaitCursor;
    std::optional<TEventWatcher> FInputGuard;
};

} // namespace zr::host
