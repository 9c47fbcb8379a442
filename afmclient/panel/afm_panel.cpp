/*
 * Builds the dock's tabs and decides which of them can be worked. Each parameter frame is put into
 * a sheet inside a scroller, and EnableSheets switches the sheets whenever the master or the state
 * of the force curve changes.
 */
#include "afmclient/panel/afm_panel.h"

#include "afmclient/dynamic/generator_tab.h"
#include "afmclient/panel/inspector.h"
#include "afmclient/panel/net_log.h"
#include "afmclient/panel/sheet_scroller.h"

#include <QAction>
#include <QTabBar>

namespace zr::afmclient {

// The Range frame takes a chart from the Control frame, so frmControl must stay declared before
// frmArea: members are initialised in the order of their declaration.
TfrmAfmPanel::TfrmAfmPanel(TAfmClient& client)
    : QDockWidget("AFM control panel"), FClient(client), pgc(Named<QTabWidget>("pgc")),
      frmControl(new TfrmControl(client)), frmArea(new TfrmArea(client, frmControl->SetPointChart()))
{
    setObjectName("frmAfmPanel");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWidget(pgc);
    // The panel widens to show every tab's caption whole, the net log's too when it is shown.
    pgc->tabBar()->setUsesScrollButtons(false);

    tsControl = AddSheet("tsControl", "Control", frmControl);
    tsArea = AddSheet("tsArea", "Range", frmArea);
    tsGenerator = AddSheet("tsGenerator", "Dynamic", new TfrmGen(client));
    tsAll = AddSheet("tsAll", "  Brief ", new TfrmPropTable(client.Doc));
    AddNetLog(client.Link);

    connect(&client.Link, &TAfmBridge::MasterChanged, this, &TfrmAfmPanel::EnableSheets);
    connect(&client.Processes.FvsD, &TProcess::StateChanged, this, &TfrmAfmPanel::EnableSheets);
    // The signals tell only of changes, so the first state is set here.
    EnableSheets();
}

QWidget* TfrmAfmPanel::AddSheet(const QString& name, const QString& caption, QWidget* frame)
{
    auto* sheet = Named<QWidget>(name);
    sheet->setLayout(Row({frame}));
    pgc->addTab(new TSheetScroller(sheet), caption);
    // The sheet is returned, not its scroller, so that disabling it still leaves the tab
    // scrollable.
    return sheet;
}

void TfrmAfmPanel::AddNetLog(const TAfmBridge& link)
{
    auto* log = new TNetLog(link);
    const int tab = pgc->addTab(log, "Net log");
    pgc->setTabVisible(tab, false);

    auto* actShowLogEx = Named<QAction>("actShowLogEx", this);
    actShowLogEx->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F10);
    actShowLogEx->setCheckable(true);
    // The action is in no menu; adding it to the panel is what makes its shortcut work.
    addAction(actShowLogEx);
    // The tab is captured by its index, which holds only while no tab is inserted or removed ahead
    // of it.
    connect(actShowLogEx, &QAction::toggled, this, [this, log, tab](bool shown) {
        pgc->setTabVisible(tab, shown);
        log->SetLogsBytes(shown);
    });
}

/// A force curve for the Range tab's charts holds the other tabs; one started as a task leaves its STOP usable.
void TfrmAfmPanel::EnableSheets()
{
    const bool master = FClient.Link.IsMaster();
    const TProcFvsD& curve = FClient.Processes.FvsD;
    tsArea->setEnabled(master);
    for (QWidget* sheet : {tsControl, tsGenerator, tsAll})
        sheet->setEnabled(master && !(curve.IsRunning() && !curve.IsRunningAsTask()));
}

} // namespace zr::afmclient
