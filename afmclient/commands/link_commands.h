/*
 * Declares the commands that open and close the link and initialise the device, all of them acting
 * through FClient.Link.
 */
#pragma once

#include "afmclient/commands/show_panel.h"

namespace zr::afmclient {

// Common base of the two connect commands; its protected constructor keeps it from being created
// by itself.
class TConnectCommand : public TAfmCommand {
public:
    void Execute(QObject* sender) override;

protected:
    TConnectCommand(TAfmClient& client, const TCommandInfo& info, TCmdShowCP& panel, bool wantMaster)
        : TAfmCommand(client, info), FPanel(panel), FWantMaster(wantMaster)
    {}

private:
    // Held by reference, so the panel command must outlive this one.
    TCmdShowCP& FPanel;
    bool FWantMaster;
};

class TCmdConnectAsClient : public TConnectCommand {
public:
    TCmdConnectAsClient(TAfmClient& client, TCmdShowCP& panel);
};

class TCmdConnectAsMaster : public TConnectCommand {
public:
    TCmdConnectAsMaster(TAfmClient& client, TCmdShowCP& panel);
};

class TCmdDisconnect : public TAfmCommand {
public:
    explicit TCmdDisconnect(TAfmClient& client);

    void Execute(QObject*) override { FClient.Link.Disconnect(); }
};

/// Its picture shows whether the control module has found the device.
class TCmdInitDevice : public TAfmCommand {
public:
    explicit TCmdInitDevice(TAfmClient& client);

    void Execute(QObject*) override { FClient.Link.SendText("Init device"); }

private:
    // Runs on a report from the link; false brings back the disconnected picture.
    void SetDeviceState(bool connected);
};

} // namespace zr::afmclient
