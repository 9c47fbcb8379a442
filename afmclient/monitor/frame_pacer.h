#pragma once

#include <QTimer>

#include <functional>

namespace zr::afmclient {

/// Runs a redraw at once when asked, but no more often than a screen shows frames. Requests in between are
/// served together, so lines may arrive at any rate without the windows falling behind.
class TFramePacer {
public:
    explicit TFramePacer(std::function<void()> redraw);

    void Request();
    /// Serves a waiting request now.
    void Flush();
    /// Forgets a waiting request.
    void Cancel() { FWaiting = false; }

private:
    std::function<void()> FRedraw;
    QTimer FPause;
    bool FWaiting = false;
};

} // namespace zr::afmclient
