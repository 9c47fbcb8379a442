/*
 * Finds a video program's window by title and keeps it above the others. Start launches the
 * program and a timer; LookForWindow then searches at each tick until the window is there or the
 * looks are used up.
 */
#include "afmclient/camera/core/video_program.h"

#include "afmclient/camera/core/desktop.h"

#include <QFileInfo>
#include <QProcess>

namespace zr::afmclient {

using namespace std::chrono_literals;

bool RaiseWindow(const QString& title)
{
    const TDesktop desktop;
    const auto window = desktop.FindWindow(title);
    if (window) {
        desktop.BringToFront(*window);
        desktop.KeepOnTop(*window);
    }
    return window.has_value();
}

TVideoProgram::TVideoProgram(int looks) : FLooks(looks)
{
    FTimer.setInterval(500ms);
    FTimer.callOnTimeout([this] { LookForWindow(); });
}

TStatus TVideoProgram::Start(const QString& commandLine, const QString& title)
{
    // A path chosen in the file dialog comes without quotes, whatever blanks it has.
    const QStringList words =
        QFileInfo(commandLine).isFile() ? QStringList{commandLine} : QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return TStatus::Failure("Video program not found!\nChoose one, or the internal camera, in the preferences.");
    if (!QProcess::startDetached(words.first(), words.mid(1)))
        return TStatus::Failure(commandLine + " not found!");
    // Set only after a successful launch, so a failed one leaves an earlier wait as it was.
    FTitle = title;
    FLooksLeft = FLooks;
    FTimer.start();
    return TStatus::Ok();
}

void TVideoProgram::LookForWindow()
{
    const TDesktop desktop;
    const auto window = desktop.FindWindow(FTitle);
    if (window)
        desktop.KeepOnTop(*window);
    // With 10 looks the wait ends after about 5 seconds at the latest. A count of 0 still gives
    // one look, since it is tested after the search.
    if (window || --FLooksLeft <= 0)
        FTimer.stop();
}

} // namespace zr::afmclient
