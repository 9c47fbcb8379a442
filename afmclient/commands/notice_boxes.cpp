/*
 * Queues posted notices and shows them in boxes, one after another, from the event loop.
 */
#include "afmclient/commands/notice_boxes.h"

#include "platform/widgets/dialogs.h"

#include <QPointer>

namespace zr::afmclient {

TNoticeBoxes::TNoticeBoxes(const TNotices& notices)
{
    connect(&notices, &TNotices::Posted, this, [this](TNoticeKind kind, const QString& text) {
        FWaiting.emplace_back(kind, text);
        // Only a notice that finds the queue empty schedules a run; the loop takes the later ones.
        if (FWaiting.size() == 1)
            QMetaObject::invokeMethod(this, &TNoticeBoxes::ShowWaiting, Qt::QueuedConnection);
    });
}

void TNoticeBoxes::ShowWaiting()
{
    // The entry on show stays queued until its box closes, so a notice posted meanwhile cannot
    // start a second loop.
    for (const QPointer alive(this); !FWaiting.empty(); FWaiting.pop_front()) {
        const auto [kind, text] = FWaiting.front();
        if (kind == TNoticeKind::Information)
            ShowInformation(text);
        else if (kind == TNoticeKind::Warning)
            ShowWarning(text);
        else
            ShowError(text);
        // This object can be destroyed while a box is open; returning here keeps `pop_front` off a
        // dead queue.
        if (!alive)
            return;
    }
}

} // namespace zr::afmclient
