/*
 * Makes the control panel and the status bar indicators on demand, and keeps the command's menu
 * item and tool button checked while the panel is shown. Both the command and the dock's own
 * toggle action end in `ShowChecked`, so the marks also follow a panel closed by its title bar.
 */
#include "afmclient/commands/show_panel.h"

#include "afmclient/panel/status_panels.h"

#include <QMainWindow>
#include <QStatusBar>

namespace zr::afmclient {

TCmdShowCP::TCmdShowCP(TAfmClient& client)
    : TAfmCommand(client, {"CmdShowAfmControlPanel", "Show AFM control panel", "&Show control panel",
                           "Show AFM control panel", "ShowAfmControlPanelBtn", "RC_SHOW_CP", TAvailability::Always})
{}

TCmdShowCP::~TCmdShowCP()
{
    // The main window, as their parent, may have deleted these widgets already. The pointers are
    // null then, and `delete` does nothing.
    delete FStatusPanels.data();
    delete frmAfmPanel.data();
}

void TCmdShowCP::AfterInstall()
{
    FMenuItem->setCheckable(true);
    if (FToolButton)
        FToolButton->setCheckable(true);
}

void TCmdShowCP::EnsurePanel()
{
    // Callers may ask repeatedly; one panel and one set of connections result.
    if (frmAfmPanel)
        return;
    QMainWindow* window = FHost->MainWindow();
    frmAfmPanel = new TfrmAfmPanel(FClient);
    frmAfmPanel->hide();
    // Beside the docks that are there: the panel needs the whole height.
    window->addDockWidget(Qt::RightDockWidgetArea, frmAfmPanel, Qt::Horizontal);
    QObject::connect(frmAfmPanel->toggleViewAction(), &QAction::toggled, &FConnections,
                     [this](bool shown) { ShowChecked(shown); });

    FStatusPanels = new TStatusPanels(FClient);
    window->statusBar()->addPermanentWidget(FStatusPanels);
}

void TCmdShowCP::Execute(QObject*)
{
    EnsurePanel();
    // A panel just made is hidden, so the first call shows it.
    const bool show = frmAfmPanel->isHidden();
    frmAfmPanel->setVisible(show);
    frmAfmPanel->raise();
    // Clicking a checkable item flips its own mark, so the mark is set again from the panel's
    // state.
    ShowChecked(show);
}

void TCmdShowCP::ShowChecked(bool checked)
{
    if (FMenuItem)
        FMenuItem->setChecked(checked);
    if (FToolButton)
        FToolButton->setChecked(checked);
}

} // namespace zr::afmclient
