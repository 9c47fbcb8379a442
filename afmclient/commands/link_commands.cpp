/*
 * Connects and disconnects the link and asks for the device to be initialised. The two connect
 * commands differ only in their texts and in the flag that they hand to TConnectCommand, whose
 * Execute serves both. The device command also listens to the link and changes its icon with the
 * reported state.
 */
#include "afmclient/commands/link_commands.h"

namespace zr::afmclient {

void TConnectCommand::Execute(QObject*)
{
    FPanel.EnsurePanel();
    FClient.Link.Connect(FWantMaster);
}

TCmdConnectAsClient::TCmdConnectAsClient(TAfmClient& client, TCmdShowCP& panel)
    : TConnectCommand(client,
                      {"CmdConnectAsGuest", "Connect as guest", "Connect as &guest", "Connect as guest",
                       "ConnectAsGuestBtn", "RC_CONNECT_AS_CLIENT", TAvailability::Disconnected},
                      panel, false)
{}

TCmdConnectAsMaster::TCmdConnectAsMaster(TAfmClient& client, TCmdShowCP& panel)
    : TConnectCommand(client,
                      {"CmdConnectAsMaster", "Connect as master", "Connect as &master", "Connect as master",
                       "ConnectAsMasterBtn", "RC_CONNECT_AS_MASTER", TAvailability::Disconnected},
                      panel, true)
{}

TCmdDisconnect::TCmdDisconnect(TAfmClient& client)
    : TAfmCommand(client, {"CmdDisconnect", "Disconnect", "&Disconnect", "Disconnect", "DisconnectBtn", "RC_DISCONNECT",
                           TAvailability::Connected})
{}

TCmdInitDevice::TCmdInitDevice(TAfmClient& client)
    : TAfmCommand(client, {"CmdInitDevice", "Init device", "&Init device", "Init device", "InitDeviceBtn",
                           "RC_DEVICEDISCONNECTED", TAvailability::Master})
{
    QObject::connect(&client.Link, &TAfmBridge::DeviceStateReported, &FConnections,
                     [this](bool connected) { SetDeviceState(connected); });
}

void TCmdInitDevice::SetDeviceState(bool connected)
{
    // FBitmapName is RC_DEVICEDISCONNECTED, the picture named in the constructor.
    const QIcon icon = ModuleIcon(connected ? "RC_DEVICECONNECTED" : FBitmapName);
    // The menu item and the button are tested separately, since either may be null.
    if (FMenuItem)
        FMenuItem->setIcon(icon);
    if (FToolButton)
        FToolButton->setIcon(icon);
}

} // namespace zr::afmclient
