/*
 * Builds the AFM tool bar's mode list and, for each entry of one table, a menu item and a tool
 * button. All of them pass through `EnableWhileMaster`, so they follow the client's master state.
 * A click on a task goes to the control panel's run control, while a stop goes straight to the
 * processes. Without the tool bar, the mode list is left out but the task menu is still made.
 */
#include "afmclient/commands/task_commands.h"

#include "afmclient/panel/bindings.h"

namespace zr::afmclient {

namespace {

constexpr int StopTask = -1;

struct TTaskButton {
    /// A value of the parameter "Task", or `StopTask`.
    int Task;
    const char* ButtonName;
    const char* Bitmap;
};

// The values 0 to 6 also index `cmTaskEnum` for the captions, so a task added here needs a text at
// the same index there. `StopTask` is -1 and must never be used as that index.
constexpr TTaskButton TaskButtons[] = {
    {0, "TaskScanMatrixBtn", "RC_TASK_SCANMATRIX"},         {1, "TaskScanTwoPassBtn", "RC_TASK_SCANLIFT"},
    {2, "TaskScanMultiLayerBtn", "RC_TASK_SCANMULTILAYER"}, {3, "TaskSpectrInPointBtn", "RC_TASK_FVSD"},
    {4, "TaskDynamicForceSpectrBtn", "RC_TASK_AFD"},        {5, "TaskScanLineBtn", "RC_TASK_SCANLINE"},
    {6, "TaskTribometryLineBtn", "RC_TASK_TRIBLINE"},       {StopTask, "TaskStopProcessBtn", "RC_TASK_STOP"},
};

// A template, because menu and tool bar elements are different types that have these three fields
// in common.
template <class Element>
Element* Described(Element* element, const QString& description)
{
    element->Group = CommandGroup;
    element->OwnerFile = CommandOwnerFile;
    element->Description = description;
    return element;
}

QAction* AddMenuItem(IZRMainMenu& menu, const QString& path, const QString& caption, const QString& description)
{
    TMenuElementInfo* element = Described(menu.NewItem(), description);
    element->Item->setText(caption);
    // The element's name is its caption without the accelerator mark: "&Task" is inserted as
    // "Task", the name used in the path "AFM\\Task" for the items below it.
    menu.Insert(path, QString(caption).remove('&'), element);
    return element->Item;
}

} // namespace

QWidget* TAfmComponent::AddToToolBar(IZRToolBar& toolBar, const QString& description, QWidget* control)
{
    TToolBarElementInfo* element = Described(toolBar.NewElement(control), description);
    toolBar.Add(element);
    // The element's own control is used rather than the argument, which is null when a new button
    // was asked for.
    EnableWhileMaster(element->Control);
    return element->Control;
}

void TCmdAfmMode::Install(IZRHost* host)
{
    IZRToolBar* toolBar = host->ToolBar(AfmToolBar);
    if (!toolBar)
        return;
    QComboBox* box = Bind(FClient.Doc, TDocCommon::AfmMode, NewComboBox("AfmModeBox", cmAfmModeEnum));
    SetHint(box, "AFM mode");
    AddToToolBar(*toolBar, {}, box);
}

void TCmdTaskGroup::Install(IZRHost* host)
{
    IZRToolBar* toolBar = host->ToolBar(AfmToolBar);
    // The submenu has to be there before the loop inserts items under it.
    EnableWhileMaster(AddMenuItem(*host->MainMenu(), AfmMenu, "&Task", "Task menu"));

    for (const TTaskButton& entry : TaskButtons) {
        const QString caption = entry.Task == StopTask ? "Stop" : cmTaskEnum[entry.Task];
        // The task number is copied into the handler, which outlives the loop. The menu item and
        // the button share it, so they cannot behave differently.
        const auto click = [this, task = entry.Task] { TaskClick(task); };
        QAction* item = AddMenuItem(*host->MainMenu(), "AFM\\Task", caption, "Task menu item");
        item->setIcon(ModuleIcon(entry.Bitmap));
        EnableWhileMaster(item);
        connect(item, &QAction::triggered, this, click);
        if (!toolBar)
            continue;

        // The cast holds because no control is passed, which makes `AddToToolBar` answer a new
        // tool button.
        auto* button = static_cast<QToolButton*>(AddToToolBar(*toolBar, "Task button"));
        button->setObjectName(entry.ButtonName);
        button->setIcon(item->icon());
        SetHint(button, caption);
        connect(button, &QToolButton::clicked, this, click);
    }
}

// Stopping needs no panel. Starting does, since the panel's control runs the task; before the
// panel is made, the click does nothing.
void TCmdTaskGroup::TaskClick(int task)
{
    if (task == StopTask)
        FClient.Processes.StopTask();
    else if (const TfrmAfmPanel* panel = FPanel.Panel())
        panel->Control().RunTask(task);
}

} // namespace zr::afmclient
