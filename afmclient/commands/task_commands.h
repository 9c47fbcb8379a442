#pragma once

#include "afmclient/commands/show_panel.h"

namespace zr::afmclient {

/// Tool-bar and menu elements that are no single command. They change the instrument, and so can be used only
/// while this client is the master.
class TAfmComponent : public IInternalZRComponent, protected QObject {
public:
    void RegisterProtocol() override {}
    void Reserved() override {}
    void LoadTexts() override {}

protected:
    explicit TAfmComponent(TAfmClient& client) : FClient(client) {}

    /// Without `control`, a new tool button is added and answered.
    QWidget* AddToToolBar(IZRToolBar& toolBar, const QString& description, QWidget* control = nullptr);

    template <class Control>
    void EnableWhileMaster(Control* control)
    {
        control->setEnabled(FClient.Link.IsMaster());
        connect(&FClient.Link, &TAfmBridge::MasterChanged, control, &Control::setEnabled);
    }

    TAfmClient& FClient;
};

/// The probe mode, as a drop-down list on the tool bar.
class TCmdAfmMode : public TAfmComponent {
public:
    explicit TCmdAfmMode(TAfmClient& client) : TAfmComponent(client) {}

    void Install(IZRHost* host) override;
};

/// A button and a menu item for each task, and one to stop it.
class TCmdTaskGroup : public TAfmComponent {
public:
    TCmdTaskGroup(TAfmClient& client, const TCmdShowCP& panel) : TAfmComponent(client), FPanel(panel) {}

    void Install(IZRHost* host) override;

private:
    void TaskClick(int task);

    const TCmdShowCP& FPanel;
};

} // namespace zr::afmclient
