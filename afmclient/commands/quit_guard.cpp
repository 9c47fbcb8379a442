#include "afmclient/commands/quit_guard.h"

#include "api/events.h"
#include "platform/widgets/dialogs.h"

namespace zr::afmclient {

void TQuitGuard::HandleEvent(int event, void* a, void*)
{
    auto* mayQuit = static_cast<bool*>(a);
    if (event != ZRE_QUERY_QUIT || !*mayQuit || !FProcesses.IsBusy())
        return;
    *mayQuit = Confirm("A measurement is running. Stop it and quit?");
    if (*mayQuit)
        FProcesses.StopAll();
}

} // namespace zr::afmclient
