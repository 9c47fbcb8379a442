#pragma once

#include "afmclient/processes/client.h"
#include "framework/command.h"

namespace zr::afmclient {

inline constexpr char CommandGroup[] = "RP-AFM client module";
inline constexpr char CommandOwnerFile[] = "zrrpafmclient.dll";
inline constexpr char AfmToolBar[] = "ToolBarAFM";
inline constexpr char AfmMenu[] = "AFM";

/// In which state of the link a command can be used. `Master` commands change the instrument, which only the
/// master may do: a guest sees them disabled.
enum class TAvailability { Always, Connected, Disconnected, Master };

struct TCommandInfo {
    const char* Name;
    const char* Description;
    const char* MenuCaption;
    const char* Hint;
    /// Both null for a command without a button.
    const char* ButtonName;
    const char* BitmapName;
    TAvailability Availability;
};

/// A command of the "AFM" menu and tool bar, which the state of the link enables.
class TAfmCommand : public TVisibleCmd {
protected:
    TAfmCommand(TAfmClient& client, const TCommandInfo& info);

    TAfmClient& FClient;
};

} // namespace zr::afmclient
