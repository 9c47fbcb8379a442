#pragma once

#include "afmclient/camera/core/twain_client.h"
#include "afmclient/camera/core/video_program.h"
#include "afmclient/commands/afm_command.h"

namespace zr::afmclient {

/// Shows the sample through the TWAIN source or a separate video program, as the preferences say.
class TCmdCamera : public TAfmCommand {
public:
    TCmdCamera(TAfmClient& client, CTwain& twain);

    void Execute(QObject* sender) override;

private:
    CTwain& FTwain;
    /// Gives the source time to show its window, which may be the one to keep on top.
    QTimer FSourceDelay;
    TVideoProgram FProgram;
};

} // namespace zr::afmclient
