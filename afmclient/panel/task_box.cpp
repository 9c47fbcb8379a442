/*
 * Lets the user choose mode, pattern and task, set the options of the chosen task, and start or
 * stop it. Constant tables describe the options, and one layout function turns each entry into a
 * control bound to the document. The chosen index of the task list decides which option panel is
 * visible and which task is started. The running task, as the process object reports it, decides
 * what the button shows and does.
 */
#include "afmclient/panel/task_box.h"

#include "afmclient/panel/bindings.h"
#include "afmclient/panel/pattern_icon.h"

#include <QGridLayout>
#include <QLabel>

namespace zr::afmclient {

namespace {

/// A control of one parameter: a check box, a drop-down list or an edit, as the parameter's type says.
struct TOption {
    // The object name, whose prefix also decides whether an edit gets a spin button.
    const char* Name;
    const char* Caption;
    TParameterId Parameter;
    // Used only if the parameter gets an edit, as is the initial value below.
    TRange Limits = {0, 100};
    double Initial = 10;
};

constexpr TOption ScanMatrixOptions[] = {
    {"chkScanOptBwData", "Backward data", TDocCommon::ScanBackward},
    {"chkScanOptVariableRsp", "Variable SP", TDocCommon::VariableLoad},
    {"edtScanOptStartRsp", "Start load", TDocCommon::ScanStartLoad},
    {"edtScanOptEndRsp", "End load", TDocCommon::ScanEndLoad},
};

constexpr TOption TwoPassOptions[] = {
    {"edtOScanLiftStart", "Start lift", TDocCommon::StartLift},
    {"edtOScanLiftEnd", "End lift", TDocCommon::EndLift},
};

constexpr TOption MultilayerOptions[] = {
    {"chkOScanMLBwData", "Backward data", TDocCommon::LayerBackward},
    {"edtOScanMLNumLayers", "Num layers", TDocCommon::Layers, {1, 10000}},
    {"edtOScanMLStartLoad", "Start load", TDocCommon::LayerStartLoad},
    {"edtOScanMLEndLoad", "End load", TDocCommon::LayerEndLoad},
};

constexpr TOption AfdOptions[] = {
    {"cobOAfdType", "Type", TDocCommon::AfdType},
    {"cobOAfdDir", "Direction", TDocCommon::AfdDirection},
    {"edtOAfdNPD", "# points", TDocCommon::AfdDistancePoints, {2, 1000}},
    {"edtOAfdDriveStep", "Drive step", TDocCommon::AfdDriveStep, {1, 1000}, 1},
};

constexpr TOption ScanLineOptions[] = {{"chkScanOptLineBwData", "Backward data", TDocCommon::LineBackward}};

constexpr TOption TribometryOptions[] = {
    {"chkOTribLineBwData", "Backward data", TDocCommon::TribBackward},
    {"edtOTribLineCycles", "Cycles", TDocCommon::TribCycles, {1, 10000}},
    {"edtOTribLineStartLoad", "Start load", TDocCommon::TribStartLoad},
    {"edtOTribLineEndLoad", "End load", TDocCommon::TribEndLoad},
};

// These names begin with "ed" but not with "edt", so the edits go into the grid without spin
// buttons.
constexpr TOption IdleTimes[] = {
    {"edIdleSc", "Idle/sc, ms", TDocCommon::IdlePerScan, {0, 60000}, 6000},
    {"edIdleLn", "Idle/ln, ms", TDocCommon::IdlePerLine, {0, 60000}, 0},
    {"edIdlePt", "Idle/pt, us", TDocCommon::IdlePerPoint, {0, 10000}, 0},
    {"edCutOff", "Cut-off, %", TDocCommon::CutOff},
};

// Ties a task to its panel. The span does not own the options, so it must refer to a table that
// lasts, such as the constants above.
struct TOptionPanel {
    TProcessGroup Task;
    const char* Name;
    std::span<const TOption> Options;
};

// A task without an entry here shows no panel, only the empty room.
constexpr TOptionPanel OptionPanels[] = {
    {TProcessGroup::ScanMatrix, "pnlScanMatrixOptions", ScanMatrixOptions},
    {TProcessGroup::TwoPass, "pnlScanMatrixLiftOptions", TwoPassOptions},
    {TProcessGroup::Multilayer, "pnlScanMatrixMLOptions", MultilayerOptions},
    {TProcessGroup::Afd, "pnlAfdOptions", AfdOptions},
    {TProcessGroup::ScanLine, "pnlScanLineOptions", ScanLineOptions},
    {TProcessGroup::TribLine, "pnlTribometryLineOptions", TribometryOptions},
};

/// Two options to a row. An edit named "edt..." has a spin button "btn...".
QGridLayout* LayOutOptions(TAfmDoc& doc, std::span<const TOption> options)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(4);
    for (int i = 0; const TOption& option : options) {
        const int row = i / 2;
        // Each option takes two grid columns, so it starts at column 0 or 2. The fourth one, with
        // i = 3, goes to row 1, column 2. The increment belongs here, after the row has been
        // computed from the old value.
        const int column = i++ % 2 * 2;
        // The result is used unchecked, so the tables may only hold parameters that can be found.
        const TParameter& parameter = *FindParameter(option.Parameter);
        const QString name = option.Name;
        // The type is tested before the names, so a Bool gets a check box even if it has names.
        if (parameter.Type == TValueType::Bool) {
            grid->addWidget(Bind(doc, parameter.Id, Named<QCheckBox>(name, option.Caption)), row, column, 1, 2);
        } else if (!parameter.Names.empty()) {
            QComboBox* box = Bind(doc, parameter.Id, NewComboBox(name, parameter.Names));
            // The list has no label beside it, so its caption appears as a tooltip.
            box->setToolTip(option.Caption);
            grid->addWidget(box, row, column, 1, 2);
        } else {
            TGQEdit* edit = Bind(doc, parameter.Id, NewEdit(name, option.Limits, option.Initial));
            grid->addWidget(new QLabel(option.Caption), row, column);
            // For example, "edtOAfdNPD" gets the button "btnOAfdNPD".
            grid->addWidget(name.startsWith("edt") ? edit->WithSpinButton("btn" + name.mid(3)) : edit, row, column + 1);
        }
    }
    return grid;
}

} // namespace

// The order matters: CreateChoices makes the task list and the button that are connected below,
// and CreateOptions fills the map of panels that ShowTaskOptions goes through.
TTaskBox::TTaskBox(TAfmClient& client) : FClient(client)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addLayout(CreateChoices());
    layout->addWidget(CreateOptions());
    layout->addLayout(LayOutOptions(client.Doc, IdleTimes));

    const auto showRunState = [this] {
        ShowRunState(*sbtStartProcess, FClient.Processes.RunningTaskId() != TProcessGroup::None, "START");
    };
    connect(&client.Processes, &TProcesses::StateChanged, this, showRunState);
    connect(sbtStartProcess, &QPushButton::clicked, this, &TTaskBox::sbtStartProcessClick);
    connect(cobTask, &QComboBox::currentIndexChanged, this, &TTaskBox::ShowTaskOptions);
    // The signals only tell of later changes, so the button and the panels are brought up to date
    // once by hand.
    showRunState();
    ShowTaskOptions();
}

QLayout* TTaskBox::CreateChoices()
{
    TAfmDoc& doc = FClient.Doc;
    cobTask = Bind(doc, TDocCommon::Task, NewComboBox("cobTask", cmTaskEnum));
    QComboBox* cobMode = Bind(doc, TDocCommon::AfmMode, NewComboBox("cobMode", cmAfmModeEnum));
    QComboBox* cobPattern = NewComboBox("cobPattern");
    // The items are added in ascending order, so that an item's index is its pattern number.
    for (int pattern = 0; pattern < ScanPattern::Count; ++pattern)
        cobPattern->addItem(PatternIcon({pattern}), QString::number(pattern));
    Bind(doc, TDocCommon::Pattern, cobPattern);

    sbtStartProcess = Named<QPushButton>("sbtStartProcess");
    QFont bold = font();
    bold.setBold(true);
    sbtStartProcess->setFont(bold);
    sbtStartProcess->setMinimumHeight(2 * fontMetrics().height());

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Mode"), 0, 0);
    grid->addWidget(cobMode, 0, 1);
    grid->addWidget(new QLabel("Pattern"), 0, 2);
    grid->addWidget(cobPattern, 0, 3);
    grid->addWidget(new QLabel("Task"), 1, 0);
    grid->addWidget(cobTask, 1, 1, 1, 3);
    grid->addWidget(sbtStartProcess, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    return grid;
}

QWidget* TTaskBox::CreateOptions()
{
    // The panels share one cell and keep their room, so that nothing below jumps when the task changes.
    auto* stack = new QGridLayout;
    for (const TOptionPanel& options : OptionPanels) {
        // The map only refers to the panel; the layout gives it a Qt parent, which deletes it.
        QWidget* panel = FOptionPanels[options.Task] = Named<QWidget>(options.Name);
        panel->setLayout(LayOutOptions(FClient.Doc, options.Options));
        QSizePolicy policy = panel->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        panel->setSizePolicy(policy);
        // The cell is as high as the tallest panel; a shorter one stays at its top instead of
        // being centred.
        stack->addWidget(panel, 0, 0, Qt::AlignTop);
    }
    return NewGroup("Scanning options", stack);
}

void TTaskBox::ShowTaskOptions()
{
    // The index is -1 while nothing is chosen. It is checked before it is used in the table, and
    // all panels are then hidden.
    const int task = cobTask->currentIndex();
    for (const auto& [process, panel] : FOptionPanels)
        panel->setVisible(task >= 0 && process == TaskProcesses[task]);
}

// What to do follows from the running task and not from the button's caption, so a task that was
// started elsewhere is stopped by a click as well.
void TTaskBox::sbtStartProcessClick()
{
    if (FClient.Processes.RunningTaskId() == TProcessGroup::None)
        FClient.Processes.StartTask(cobTask->currentIndex());
    else
        FClient.Processes.StopTask();
}

// Does nothing, without a message, if the link is not the master or a task is running. Otherwise
// the list is set first, whose change of index brings up the matching options, and the task's
// number is sent before the start is requested.
void TTaskBox::RunTask(int task)
{
    if (!FClient.Link.IsMaster() || FClient.Processes.RunningTaskId() != TProcessGroup::None)
        return;
    cobTask->setCurrentIndex(task);
    FClient.Doc.SendInt(TDocCommon::Task, task);
    FClient.Processes.StartTask(task);
}

} // namespace zr::afmclient
