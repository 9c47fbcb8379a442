#include "afmclient/commands/afm_command.h"

namespace zr::afmclient {

TAfmCommand::TAfmCommand(TAfmClient& client, const TCommandInfo& info) : FClient(client)
{
    FName = info.Name;
    FDescription = info.Description;
    FMenuCaption = info.MenuCaption;
    FMenuItemName = QString(info.MenuCaption).remove('&');
    FHint = info.Hint;
    FButtonName = info.ButtonName;
    FBitmapName = info.BitmapName;
    FMenuPath = AfmMenu;
    FToolBarName = AfmToolBar;
    FGroup = CommandGroup;
    FOwnerFile = CommandOwnerFile;

    const auto follow = [this, availability = info.Availability](bool connected) {
        SetEnabled(availability == TAvailability::Always || connected == (availability == TAvailability::Connected));
    };
    QObject::connect(&client.Link, &TAfmBridge::ConnectionChanged, &FConnections, follow);
    follow(client.Link.IsConnected());
}

} // namespace zr::afmclient
