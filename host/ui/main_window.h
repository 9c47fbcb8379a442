#pragma once

#include "host/ui/main_menu.h"

#include <QMainWindow>

#include <functional>
#include <vector>

namespace zr::host {

class TFunctionDialog;
class TPagePanel;
class TProgressPanel;
class TReportWindow;
class TToolBar;
class TWindowArea;
struct TCore;

class TMainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainWindow(TCore& core);

    TMainMenu& Menu() { return FMenu; }
    /// Null for a name that no tool bar has.
    TToolBar* ToolBar(const QString& name) const;
    TWindowArea& Area() const { return *FArea; }
    TProgressPanel& Progress() const { return *FProgress; }

    /// Brings back the layout with which the program was last closed.
    void RestoreLayout();
    /// Reads the captions of the menus, the panels and their pages again.
    void ReloadTexts();

signals:
    void LanguageChosen(const QString& language);
    /// The window was closed with the consent of the modules and the user.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// What a command needs in order to be enabled.
    enum class TNeeds { Nothing, DataSet, CurrentWindow, AnyWindow };

    struct TCommand {
        /// The action's `objectName`, and the key of its texts in the section "Host".
        const char* Name;
        const char* Caption;
        const char* Hint;
        const char* Icon = "";
        QKeySequence Shortcut;
        TNeeds Needs = TNeeds::Nothing;
    };

    void BuildToolBars();
    void BuildDocks();
    void BuildFileMenu();
    void BuildViewAndFunctionMenus();
    void BuildWindowAndHelpMenus();
    QAction* AddCommand(QMenu& menu, const TCommand& command, std::function<void()> execute);
    void AddButton(QAction* action, const QString& group);
    void UpdateCommands();
    void ListWindows(QMenu& menu);
    void AddToReport();
    void ShowFunctions();
    void ShowPreferences(int pageIndex);

    TCore& FCore;
    TMainMenu FMenu;
    TWindowArea* FArea;
    TProgressPanel* FProgress;
    TReportWindow* FReport;
    TFunctionDialog* FFunctionDialog = nullptr;
    QDockWidget* FDataDock;
    TPagePanel* FViewProperties;
    TPagePanel* FAdditionalData;
    std::vector<TToolBar*> FToolBars;
    std::vector<std::pair<QAction*, TCommand>> FCommands;
};

} // namespace zr::host
