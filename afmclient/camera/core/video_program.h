#pragma once

#include "api/status.h"

#include <QTimer>

namespace zr::afmclient {

/// Brings the window with that title to the front and keeps it on top. Answers whether there is one.
bool RaiseWindow(const QString& title);

/// Starts a separate video program, and waits for its window without holding up the event loop.
class TVideoProgram {
public:
    /// It looks for the window twice a second, `looks` times.
    explicit TVideoProgram(int looks = 10);

    /// `commandLine` is a program file, or a program with arguments; no shell sees it. The program outlives this
    /// one. Its window, known by `title`, is kept on top once it appears.
    TStatus Start(const QString& commandLine, const QString& title);
    bool IsAwaited() const { return FTimer.isActive(); }

private:
    void LookForWindow();

    const int FLooks;
    int FLooksLeft = 0;
    QString FTitle;
    QTimer FTimer;
};

} // namespace zr::afmclient
