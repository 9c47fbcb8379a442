#pragma once

#include "afmclient/commands/afm_command.h"
#include "afmclient/panel/afm_panel.h"

namespace zr::afmclient {

/// Shows and hides the control panel, which it makes when it is first needed and owns.
class TCmdShowCP : public TAfmCommand {
public:
    explicit TCmdShowCP(TAfmClient& client);
    ~TCmdShowCP() override;

    void Execute(QObject* sender) override;

    /// Makes the panel, hidden, and the indicators of the status bar.
    void EnsurePanel();
    /// Null until then.
    TfrmAfmPanel* Panel() const { return frmAfmPanel; }

private:
    void AfterInstall() override;
    void ShowChecked(bool checked);

    QPointer<TfrmAfmPanel> frmAfmPanel;
    QPointer<QWidget> FStatusPanels;
};

} // namespace zr::afmclient
