#pragma once

#include "afmclient/link/notices.h"

#include <deque>

namespace zr::afmclient {

/// Shows notices in message boxes, one after the other. It does so from the event loop, so the link goes on
/// handling what arrives while a box is open.
class TNoticeBoxes : public QObject {
public:
    explicit TNoticeBoxes(const TNotices& notices);

private:
    void ShowWaiting();

    /// The first is the one on show.
    std::deque<std::pair<TNoticeKind, QString>> FWaiting;
};

} // namespace zr::afmclient
