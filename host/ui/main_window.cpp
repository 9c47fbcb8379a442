/*
 * Assembles the main window and keeps its commands in step with the active data set and the
 * current window. The constructor creates the tool bars, docks and menus and then fills in their
 * texts; after that, signals from the active data, the data set list and the window area lead back
 * to UpdateCommands. FCommands ties the parts together: the menu builders fill it, ReloadTexts
 * takes captions from it and UpdateCommands the needs. The layout is written in closeEvent and
 * read in RestoreLayout under the same two values.
 */
#include "host/ui/main_window.h"

#include "host/core/core.h"
#include "host/core/guard.h"
#include "host/core/settings.h"
#include "host/ui/data_tree.h"
#include "host/ui/host_icon.h"
#include "host/ui/page_panel.h"
#include "host/ui/progress_panel.h"
#include "host/ui/report_window.h"
#include "host/ui/tool_bar.h"
#include "host/ui/view_commands.h"
#include "host/ui/window_area.h"
#include "platform/system/reg.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace zr::host {

namespace {

constexpr char TextSection[] = "Host";
constexpr char GeometryValue[] = "WindowGeometry";
constexpr char LayoutValue[] = "WindowLayout";
constexpr QSize LargestFirstSize{1680, 1000};
/// Room for the window manager's frame, which is not known before the window is shown.
constexpr QSize FrameAllowance{8, 40};
/// From this screen width on, one row holds all tool bars also with larger icons.
constexpr int WideScreen = 1800;

// The first text is the objectName, which ToolBar() searches for and a stored layout is matched
// by, so a renamed bar loses its stored place. AddButton relies on "ToolBarFile" being here.
constexpr std::pair<const char*, const char*> ToolBars[] = {
    {"ToolBarFile", "File"},       {"ToolBarView", "View"}, {"ToolBarView2D", "2D view"},
    {"ToolBarProcess", "Process"}, {"ToolBarAFM", "AFM"},
};

} // namespace

TMainWindow::TMainWindow(TCore& core)
    : FCore(core), FMenu(*menuBar(), core.Log), FArea(new TWindowArea(core.Active, core.DataSets)),
      FProgress(new TProgressPanel), FReport(new TReportWindow(this)), FDataDock(new QDockWidget(this)),
      FViewProperties(new TPagePanel("ViewProperties", core.ViewProperties, TPageWidth::Scroll, this)),
      FAdditionalData(new TPagePanel("AdditionalData", core.AdditionalData, TPageWidth::Fit, this))
{
    setObjectName("MainWindow");
    setWindowTitle("zr");
    setWindowIcon(HostIcon("zr"));
    // An available area of 1366 x 768 gives 1358 x 728; from 1688 x 1040 on, the window starts at
    // 1680 x 1000.
    resize((screen()->availableSize() - FrameAllowance).boundedTo(LargestFirstSize));
    setCentralWidget(FArea);
    statusBar()->setObjectName("StatusBar");
    statusBar()->addPermanentWidget(FProgress);
    // The views keep their place when the progress bar appears.
    statusBar()->setMinimumHeight(FProgress->sizeHint().height() + 5);

    // The tool bars come first because BuildFileMenu puts buttons on one of them. ReloadTexts and
    // UpdateCommands come last because they go through FCommands, which the menu builders fill.
    BuildToolBars();
    BuildDocks();
    BuildFileMenu();
    BuildViewAndFunctionMenus();
    BuildWindowAndHelpMenus();
    ReloadTexts();
    UpdateCommands();

    connect(&core.Active, &TActiveData::Changed, this, &TMainWindow::UpdateCommands);
    connect(&core.DataSets, &TDataSetManager::ListChanged, this, &TMainWindow::UpdateCommands);
    connect(&core.Preferences, &TFrameRegistry::ShowRequested, this, &TMainWindow::ShowPreferences);
    // With no current window an empty list is merged, which takes the last window's menus off the
    // bar.
    connect(FArea, &TWindowArea::CurrentChanged, this, [this] {
        FMenu.Merge(FArea->Current() ? FArea->Current()->Form().MergedMenus() : QList<QMenu*>());
        UpdateCommands();
    });
}

TToolBar* TMainWindow::ToolBar(const QString& name) const
{
    const auto bar = std::ranges::find(FToolBars, name, &TToolBar::objectName);
    return bar == FToolBars.end() ? nullptr : *bar;
}

void TMainWindow::BuildToolBars()
{
    const int side = screen()->availableSize().width() >= WideScreen ? 20 : 16;
    setIconSize({side, side});
    for (const auto& [name, title] : ToolBars) {
        auto* bar = new TToolBar(name, title, FCore.Log, this);
        addToolBar(bar);
        bar->UpdateVisibility();
        FToolBars.push_back(bar);
    }
}

void TMainWindow::BuildDocks()
{
    auto* tree = new TDataTree(FCore);
    FDataDock->setObjectName("DockDataSets");
    FDataDock->setWidget(tree);
    connect(tree, &TDataTree::FieldChosen, FArea, &TWindowArea::ChooseField);
    connect(tree, &TDataTree::DataSetChosen, this, [this](IZRDataSet* dataSet) {
        // An active field that already belongs to the chosen data set is kept; otherwise the
        // choice would jump back to the first field.
        const IZRDataField* active = FCore.Active.Field();
        if (!active || active->GetDataSet() != dataSet)
            FArea->ChooseField(FirstField(*dataSet));
        FCore.Active.SetDataSet(dataSet);
    });
    connect(tree, &TDataTree::OpenRequested, this, [this](IZRDataField* field) {
        Guarded([&] {
            if (!OpenField(FCore.Objects, *IH(field)))
                statusBar()->showMessage("No loaded module opens this kind of field.");
        });
    });

    setDockNestingEnabled(true);
    const QList<QDockWidget*> docks{FDataDock, FViewProperties, FAdditionalData};
    for (QDockWidget* dock : docks) {
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->toggleViewAction()->setObjectName("Show" + dock->objectName());
    }
    // At 6 pixels a character the 42 characters need 252, so 290 holds; at 8 they need 336. A
    // window height of 1000 asks for 220, 400 and 260 in the order of `docks`.
    resizeDocks({FDataDock}, {std::max(290, fontMetrics().averageCharWidth() * 42)}, Qt::Horizontal);
    resizeDocks(docks, {height() * 22 / 100, height() * 40 / 100, height() * 26 / 100}, Qt::Vertical);
}

void TMainWindow::RestoreLayout()
{
    const TReg settings;
    restoreGeometry(settings.ReadBytes(HostKey, GeometryValue));
    // A size kept from a larger screen would put the window's edges and docks out of reach.
    const QSize room = screen()->availableSize() - FrameAllowance;
    // With room for 1358 x 728, a restored 1600 x 700 becomes 1358 x 700. A maximized window is
    // left to the window manager.
    if (!isMaximized() && (width() > room.width() || height() > room.height()))
        resize(size().boundedTo(room));
    // Qt matches docks and tool bars by objectName, so all must exist and be named by now. The
    // stored state also shows or hides tool bars, hence the new UpdateVisibility afterwards.
    restoreState(settings.ReadBytes(HostKey, LayoutValue));
    for (TToolBar* bar : FToolBars)
        bar->UpdateVisibility();
}

void TMainWindow::ReloadTexts()
{
    const auto text = [this](const QString& key, const QString& builtIn) {
        return FCore.Texts.Get(TextSection, key, builtIn);
    };
    // The command "FileOpen" looks up "FileOpen" and "FileOpen.Hint", with the built-in English as
    // the fallback. FCommands keeps that English, so the language can be changed repeatedly.
    for (const auto& [action, command] : FCommands) {
        action->setText(text(command.Name, command.Caption));
        action->setStatusTip(text(command.Name + QString(".Hint"), command.Hint));
        action->setToolTip(action->statusTip());
    }
    FDataDock->setWindowTitle(text("DockDataSets", "Data sets"));
    FViewProperties->setWindowTitle(text("DockViewProperties", "View properties"));
    FAdditionalData->setWindowTitle(text("DockAdditionalData", "Additional data"));
    FViewProperties->ReloadCaptions();
    FAdditionalData->ReloadCaptions();
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    // A refusal leaves the window open, stores nothing and emits no Closed.
    event->setAccepted(FCore.Files.QueryQuit());
    if (!event->isAccepted())
        return;
    // An unattended run leaves the user's stored layout as it was.
    if (!IsUnattended()) {
        TReg settings;
        settings.WriteBytes(HostKey, GeometryValue, saveGeometry());
        settings.WriteBytes(HostKey, LayoutValue, saveState());
    }
    emit Closed();
}

} // namespace zr::host
