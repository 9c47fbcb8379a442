#pragma once

#include <QApplication>
#include <QCursor>
#include <QEvent>

namespace zr::test {

/// What a user sees of the program at work, for as long as it lives: whether the host's progress bar
/// appeared, and whether the wait cursor was up whenever a window of a given name appeared.
class TBusyWatch final : public QObject {
public:
    explicit TBusyWatch(QString windowName = {}) : FWindowName(std::move(windowName))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TBusyWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(TBusyWatch)

    static bool IsWaiting()
    {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent where `show` is called, also inside a window that is not on the screen.
        if (event->type() == QEvent::ShowToParent) {
            ProgressShown |= watched->objectName() == "ProgressPanel";
            if (!FWindowName.isEmpty() && watched->objectName() == FWindowName) {
                ++WindowsShown;
                WindowsShownWaiting += IsWaiting();
            }
        }
        return false;
    }

    bool ProgressShown = false;
    int WindowsShown = 0;
    int WindowsShownWaiting = 0;

private:
    QString FWindowName;
};

} // namespace zr::test
