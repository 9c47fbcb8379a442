/*
 * Copies a command's texts from its description and ties its enabled state to the link: two
 * signals and one direct call run the same function.
 */
#include "afmclient/commands/afm_command.h"

namespace zr::afmclient {

TAfmCommand::TAfmCommand(TAfmClient& client, const TCommandInfo& info) : FClient(client)
{
    FName = info.Name;
    FDescription = info.Description;
    FMenuCaption = info.MenuCaption;
    // "&Video camera" becomes "Video camera".
    FMenuItemName = QString(info.MenuCaption).remove('&');
    FHint = info.Hint;
    FButtonName = info.ButtonName;
    FBitmapName = info.BitmapName;
    FMenuPath = AfmMenu;
    FToolBarName = AfmToolBar;
    FGroup = CommandGroup;
    FOwnerFile = CommandOwnerFile;

    const auto follow = [this, availability = info.Availability] {
        const TAfmBridge& link = FClient.Link;
        switch (availability) {
        case TAvailability::Always:
            return SetEnabled(true);
        case TAvailability::Connected:
            return SetEnabled(link.IsConnected());
        case TAvailability::Disconnected:
            return SetEnabled(!link.IsConnected());
        case TAvailability::Master:
            return SetEnabled(link.IsMaster());
        }
    };
    // With FConnections as the context, the connections end when it is destroyed, so follow is not
    // called for a command that is gone.
    QObject::connect(&client.Link, &TAfmBridge::ConnectionChanged, &FConnections, follow);
    QObject::connect(&client.Link, &TAfmBridge::MasterChanged, &FConnections, follow);
    // The signals report changes only; this sets the state at the start.
    follow();
}

} // namespace zr::afmclient
