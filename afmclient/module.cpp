/*
 * Puts the client module together: the client, the objects that work on its recording, notices and
 * processes, the commands, and two preference pages. The constructor registers commands, pages and
 * the quit guard with the host, and connects parts that hold no reference to each other, such as
 * the monitor and the panel's area.
 */
#include "afmclient/camera/twain_wrapper.h"
#include "afmclient/commands/camera_command.h"
#include "afmclient/commands/link_commands.h"
#include "afmclient/commands/nonlinearity_command.h"
#include "afmclient/commands/notice_boxes.h"
#include "afmclient/commands/preference_pages.h"
#include "afmclient/commands/quit_guard.h"
#include "afmclient/commands/task_commands.h"
#include "afmclient/monitor/monitor.h"
#include "framework/frame.h"

namespace zr::afmclient {
namespace {

struct TAfmModule : TModule {
    // Members are built in the order written and destroyed in reverse. Client comes first because
    // later members keep references to it or its parts, and ShowPanel comes before the commands
    // that take it.
    TAfmClient Client{[] { return ModuleHost->CreateDataSet(); }};
    TMonitor Monitor{Client.Recording};
    TNoticeBoxes NoticeBoxes{Client.Notices};
    TQuitGuard QuitGuard{Client.Processes};
    TTwainWrapper Twain{*ModuleHost};

    TCmdShowCP ShowPanel{Client};
    TCmdConnectAsClient ConnectAsGuest{Client, ShowPanel};
    TCmdConnectAsMaster ConnectAsMaster{Client, ShowPanel};
    TCmdDisconnect Disconnect{Client};
    TCmdInitDevice InitDevice{Client};
    TCmdNonlinCor NonlinearityCorrection{Client};
    TCmdAfmMode Mode{Client};
    TCmdTaskGroup Tasks{Client, ShowPanel};
    TCmdCamera Camera{Client, Twain};

    TZRFrame<TfrmPrefConnect> ConnectPage{"Afm.Connect", "Afm.Connect", Client.Settings.Connect};
    TZRFrame<TfrmPrefVideo> VideoPage{"Afm.Video camera", "Afm.Video camera", Client.Settings.Video};

    explicit TAfmModule(IZRHost& host) : TModule(host, "RP-AFM client module", {.Key = "\\RPAfmClient"})
    {
        RegisterComponents(ShowPanel, ConnectAsGuest, ConnectAsMaster, Disconnect, InitDevice, NonlinearityCorrection,
                           Mode, Tasks, Camera);
        host.PreferencePages()->Register(&ConnectPage);
        host.PreferencePages()->Register(&VideoPage);
        QObject::connect(&*VideoPage, &TfrmPrefVideo::SourceRequested, [this] { Twain.ChooseSource(); });
        RegisterService(QuitGuard.GetName(), QuitGuard);
        // A picture is dropped when there is no panel to show it.
        QObject::connect(&Monitor, &TMonitor::PictureSent, [this](const QImage& picture, const QRectF& area) {
            if (const TfrmAfmPanel* panel = ShowPanel.Panel())
                panel->Area().SetBackground(picture, {area.left(), area.top(), area.right(), area.bottom()});
        });
        // The filer is looked up in this callback and not in the constructor, since another module
        // may provide it. The cast gives null if the filer is not an IVrxMemStorage, and
        // SetStorage is then given that null.
        FOnModulesLoaded = [this, &host] {
            Client.Processes.ScanLine.SetStorage(dynamic_cast<IVrxMemStorage*>(host.Filers()->Find(VrxFilerName)));
        };
    }
};

} // namespace
} // namespace zr::afmclient

ZR_MODULE(zr::afmclient::TAfmModule)
