// The host's own menu items and buttons.

#include "host/ui/main_window.h"

#include "host/core/core.h"
#include "host/core/guard.h"
#include "host/ui/about_dialog.h"
#include "host/ui/function_dialog.h"
#include "host/ui/host_icon.h"
#include "host/ui/page_panel.h"
#include "host/ui/preferences_dialog.h"
#include "host/ui/report_window.h"
#include "host/ui/tool_bar.h"
#include "host/ui/view_commands.h"
#include "host/ui/window_area.h"
#include "platform/widgets/dialogs.h"

#include <QActionGroup>
#include <QStatusBar>
#include <QToolButton>

namespace zr::host {

namespace {

// Lies outside the registry's indices, which start at 0; the dialog then stays on its "General"
// page.
constexpr int NoPage = -1;

// Showing a window that is already visible does not bring it forward, so it is also raised and
// activated.
void Present(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void TMainWindow::BuildFileMenu()
{
    using enum TNeeds;
    QMenu& menu = *FMenu.TopMenu("File");
    // Turns a TDataFiles operation into a command. The active data set is looked up when the
    // command runs, not when the menu is built, and without one nothing happens. The operation's
    // bool result is dropped.
    const auto onDataSet = [this](bool (TDataFiles::*operation)(IZRDataSet&)) {
        return [this, operation] {
            if (IZRDataSet* dataSet = FCore.Active.DataSet())
                (FCore.Files.*operation)(*dataSet);
        };
    };

    // The menu item and the button share one QAction, so the caption, the icon and the enabled
    // state need setting only once.
    AddButton(AddCommand(menu, {"FileOpen", "&Open...", "Open a data file", "open", QKeySequence("Ctrl+O")},
                         [this] { FCore.Files.ChooseAndOpen(); }),
              "Data");
    AddButton(AddCommand(menu,
                         {"FileSave", "&Save", "Save the active data set", "save", QKeySequence("Ctrl+S"), DataSet},
                         onDataSet(&TDataFiles::Save)),
              "Data");
    AddCommand(menu,
               {"FileSaveAs", "Save &as...", "Save the active data set under a new name, or the active field as text",
                "", QKeySequence("Ctrl+Shift+S"), DataSet},
               onDataSet(&TDataFiles::SaveAs));
    AddCommand(menu, {"FileClose", "&Close", "Close the active data set and its windows", "close", {}, DataSet},
               onDataSet(&TDataFiles::Close));
    menu.addSeparator();

    AddButton(AddCommand(menu,
                         {"SaveView",
                          "Save &view...",
                          "Save the active view as a picture or as text",
                          "save_view",
                          {},
                          CurrentWindow},
                         [this] {
                             if (!SaveView(*FArea))
                                 ShowInformation("This window cannot be saved.");
                         }),
              "View");
    AddButton(AddCommand(menu,
                         {"CopyView", "Cop&y view", "Copy the active view to the clipboard", "copy",
                          QKeySequence("Ctrl+Shift+C"), CurrentWindow},
                         [this] { CopyView(*FArea); }),
              "View");
    AddButton(AddCommand(menu,
                         {"AddToReport", "Add view to &report", "Add the active view to the report", "add_to_report",
                          QKeySequence("Ctrl+Shift+R"), CurrentWindow},
                         [this] { AddToReport(); }),
              "View");

    TMainMenu::BeginFooter(menu);
    AddCommand(menu, {"Preferences", "&Preferences...", "Change the language and the modules' settings", "preferences"},
               [this] { ShowPreferences(NoPage); });
    menu.addSeparator();
    // Goes through closeEvent like the window's own close button, so the same questions are asked
    // and the layout is stored.
    AddCommand(menu, {"FileQuit", "&Quit", "Close the program", "", QKeySequence("Ctrl+Q")}, [this] { close(); });
}

void TMainWindow::BuildViewAndFunctionMenus()
{
    QMenu& view = *FMenu.TopMenu("View");
    // The mark is set before the host adds anything, so all of the host's items here stay below
    // those of the modules.
    TMainMenu::BeginFooter(view);
    AddCommand(view, {"ShowReport", "&Report", "Show the report", "report"}, [this] { Present(*FReport); });
    view.addSeparator();
    // These actions belong to the docks and are not in FCommands. Qt keeps their check marks in
    // step with the docks and takes their captions from the dock titles, which ReloadTexts sets.
    view.addActions(
        {FDataDock->toggleViewAction(), FViewProperties->toggleViewAction(), FAdditionalData->toggleViewAction()});

    QMenu& functions = *FMenu.TopMenu("Functions");
    TMainMenu::BeginFooter(functions);
    AddCommand(functions, {"RunFunction", "&Run function...", "Run a function with a parameter text", "function"},
               [this] { ShowFunctions(); });
}

void TMainWindow::BuildWindowAndHelpMenus()
{
    using enum TNeeds;
    QMenu& menu = *FMenu.TopMenu("Window");
    AddCommand(menu,
               {"WindowCascade", "&Cascade", "Stack the windows so that each title shows", "cascade", {}, AnyWindow},
               [this] { FArea->Cascade(); });
    AddCommand(menu, {"WindowTile", "&Tile", "Put the windows side by side", "tile", {}, AnyWindow},
               [this] { FArea->Tile(); });
    menu.addSeparator();
    AddCommand(menu, {"WindowClose", "Cl&ose", "Close the active window", "", {}, CurrentWindow}, [this] {
        if (FArea->Current())
            FArea->Current()->close();
    });
    AddCommand(menu, {"WindowCloseAll", "Close &all", "Close all windows; the data sets stay open", "", {}, AnyWindow},
               [this] { FArea->CloseAll(); });
    menu.addSeparator();
    // The list of windows is made anew at each opening, so it needs no update when a window opens,
    // closes or changes its title. Its items are appended, hence the separator before them is
    // added once, here.
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { ListWindows(menu); });

    AddCommand(*FMenu.TopMenu("Help"), {"HelpAbout", "&About zr", "Show the version and the loaded modules", "zr"},
               [this] { ShowAbout(FCore.Modules); });
}

// Creates the action and enters it in FCommands. No caption is set here: ReloadTexts does that at
// the end of the constructor, so an action added later has none until the next ReloadTexts.
// FCommands copies the command but not the characters its `const char*` members point to, so these
// must be literals or live as long as the window.
QAction* TMainWindow::AddCommand(QMenu& menu, const TCommand& command, std::function<void()> execute)
{
    auto* action = new QAction(this);
    action->setObjectName(command.Name);
    action->setIcon(HostIcon(command.Icon));
    action->setShortcut(command.Shortcut);
    connect(action, &QAction::triggered, this, [execute = std::move(execute)] { Guarded(execute); });
    menu.addAction(action);
    FCommands.emplace_back(action, command);
    return action;
}

// Puts a button for the action on the "ToolBarFile" bar, whatever the group; that bar must exist
// before the first call. The button for "FileOpen" is named "FileOpenButton". The group is set
// before the element is handed to Add.
void TMainWindow::AddButton(QAction* action, const QString& group)
{
    auto* button = new QToolButton;
    button->setObjectName(action->objectName() + "Button");
    button->setDefaultAction(action);
    TToolBar& bar = *ToolBar("ToolBarFile");
    TToolBarElementInfo* element = bar.NewElement(button);
    element->Group = group;
    bar.Add(element);
}

void TMainWindow::UpdateCommands()
{
    // Answers whether a need is met at this moment. AnyWindow looks at the list of open windows
    // and does not ask for a current one; Nothing leaves the switch and is always met.
    const auto has = [this](TNeeds needs) {
        switch (needs) {
        case TNeeds::DataSet:
            return FCore.Active.DataSet() != nullptr;
        case TNeeds::CurrentWindow:
            return FArea->Current() != nullptr;
        case TNeeds::AnyWindow:
            return !FArea->subWindowList().isEmpty();
        case TNeeds::Nothing:
            break;
        }
        return true;
    };
    for (const auto& [action, command] : FCommands)
        action->setEnabled(has(command.Needs));
}

void TMainWindow::ListWindows(QMenu& menu)
{
    // The group owns the items of the previous opening, so deleting it also takes them out of the
    // menu; without this they would pile up. At the first opening there is no group, and deleting
    // null does nothing.
    delete menu.findChild<QActionGroup*>();
    auto* items = new QActionGroup(&menu);
    for (QMdiSubWindow* window : FArea->subWindowList()) {
        // The cast is unchecked: the area may hold no subwindow of another class than TFormFrame.
        auto* frame = static_cast<TFormFrame*>(window);
        QAction* item = items->addAction(PlainCaption(frame->windowTitle()));
        // The item is already in the group when it is counted, so the names begin with "Window1".
        item->setObjectName(QString("Window%1").arg(items->actions().size()));
        item->setCheckable(true);
        item->setChecked(frame == FArea->Current());
        // With the frame as the context, Qt drops the connection when the frame is destroyed, and
        // the item cannot reach a window that is gone.
        connect(item, &QAction::triggered, frame, [this, frame] { FArea->Activate(*frame); });
    }
    menu.addActions(items->actions());
}

void TMainWindow::AddToReport()
{
    if (!AddViewToReport(*FArea, *FReport)) {
        ShowInformation("This window has nothing to add to the report.");
        return;
    }
    statusBar()->showMessage("The view was added to the report.");
    // The first entry shows where they go; later ones do not cover the work again.
    if (FReport->EntryCount() == 1)
        Present(*FReport);
}

void TMainWindow::ShowFunctions()
{
    // Made at the first use and then kept, so later calls bring back the same dialog. The window
    // is its parent and deletes it.
    if (!FFunctionDialog)
        FFunctionDialog = new TFunctionDialog(FCore, this);
    Present(*FFunctionDialog);
}

// Builds a new dialog for each call, from the pages registered at that time. `pageIndex` is a
// place in the preferences registry or NoPage. LanguageChosen can be emitted while the dialog is
// still open, since its Apply button also sets the language.
void TMainWindow::ShowPreferences(int pageIndex)
{
    TPreferencesDialog dialog(FCore.Preferences, FCore.Texts,
                              [this](const QString& language) { emit LanguageChosen(language); });
    if (pageIndex != NoPage)
        dialog.SelectPage(pageIndex);
    ShowModal(dialog);
}

} // namespace zr::host
