#pragma once

#include "afmclient/commands/afm_command.h"

namespace zr::afmclient {

class TCmdCamera : public TAfmCommand {
public:
    explicit TCmdCamera(TAfmClient& client)
        : TAfmCommand(client, {"CmdCamera", "Show video camera window", "&Video camera", "Video camera",
                               "VideoCameraBtn", "RC_VIDEOCAMERA", TAvailability::Always})
    {}
};

} // namespace zr::afmclient
