/*
 * Draws at once while the pause timer is idle; a request made during the 33 ms pause waits for the
 * timeout, which flushes it.
 */
#include "afmclient/monitor/frame_pacer.h"

#include <utility>

namespace zr::afmclient {

TFramePacer::TFramePacer(std::function<void()> redraw) : FRedraw(std::move(redraw))
{
    FPause.setSingleShot(true);
    FPause.setInterval(std::chrono::milliseconds(33));
    FPause.callOnTimeout([this] { Flush(); });
}

void TFramePacer::Request()
{
    FWaiting = true;
    if (!FPause.isActive())
        Flush();
}

void TFramePacer::Flush()
{
    // With nothing waiting the pause is not started again, so the next request is drawn at once.
    if (!std::exchange(FWaiting, false))
        return;
    FRedraw();
    FPause.start();
}

} // namespace zr::afmclient
