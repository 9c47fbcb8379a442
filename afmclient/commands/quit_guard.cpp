/*
 * Answers the host's quit query through the flag it passes, and stops the processes once quitting
 * is agreed.
 */
#include "afmclient/commands/quit_guard.h"

#include "api/events.h"
#include "platform/widgets/dialogs.h"

namespace zr::afmclient {

void TQuitGuard::HandleEvent(int event, void* a, void*)
{
    auto* mayQuit = static_cast<bool*>(a);
    // Other events may pass something else in `a`, so the event is tested before the flag is read.
    if (event != ZRE_QUERY_QUIT || !*mayQuit || !FProcesses.IsBusy())
        return;
    if (const std::optional<QString> question = FProcesses.QuitQuestion())
        *mayQuit = Confirm(*question);
    // Also reached without a question.
    if (*mayQuit)
        FProcesses.StopAll();
}

} // namespace zr::afmclient
