/*
 * Shows the camera picture by starting a TWAIN acquisition or by raising an external program's
 * window, launching that program when the window is absent.
 */
#include "afmclient/commands/camera_command.h"

#include "platform/widgets/dialogs.h"

namespace zr::afmclient {

using namespace std::chrono_literals;

TCmdCamera::TCmdCamera(TAfmClient& client, CTwain& twain)
    : TAfmCommand(client, {"CmdCamera", "Show video camera window", "&Video camera", "Video camera", "VideoCameraBtn",
                           "RC_VIDEOCAMERA", TAvailability::Always}),
      FTwain(twain)
{
    FSourceDelay.setSingleShot(true);
    FSourceDelay.setInterval(1s);
    FSourceDelay.callOnTimeout([this] { RaiseWindow(FClient.Settings.Video.WindowCaption); });
}

void TCmdCamera::Execute(QObject*)
{
    constexpr int anyNumber = -1;
    const ToptVideoCamera& settings = FClient.Settings.Video;
    if (settings.Internal) {
        FTwain.StartAcquisition(anyNumber);
        // Starting an active timer again begins the delay anew, so repeated clicks lead to one
        // raise.
        FSourceDelay.start();
    } else if (!RaiseWindow(settings.WindowCaption) && !FProgram.IsAwaited()) {
        // Reached only when no window has the title and no launch is still awaited, so impatient
        // clicks do not start a second copy.
        ReportFailure(FProgram.Start(settings.ExtProgramPath, settings.WindowCaption));
    }
}

} // namespace zr::afmclient
