/*
 * Builds the controls for moving the drive sideways and for a list of stored positions. It keeps
 * no position of its own: clicks are passed on to the drive process, and `UpdateDriveControls`
 * reads the process again at each change of its state or positions. That one method decides which
 * buttons are enabled or pressed, so a new button whose state depends on the drive belongs there
 * too.
 */
#include "afmclient/range/position_box.h"

#include "afmclient/panel/approach_box.h"
#include "afmclient/panel/bindings.h"
#include "afmclient/range/position_map.h"

#include <QProgressBar>

#include <cmath>

namespace zr::afmclient {

namespace {

struct TArrow {
    const char* Name;
    const char* Icon;
    const char* Hint;
    TDriveDirection Direction;
    int Row;
    int Column;
};

// The places form a cross in a grid of three by three; its centre is left for the stop button.
constexpr TArrow Arrows[] = {
    {"sbtDriveMoveUp", "RC_MOVE_UP", "Move to larger Y", TDriveDirection::LargerY, 0, 1},
    {"sbtDriveMoveLeft", "RC_MOVE_LEFT", "Move to smaller X", TDriveDirection::SmallerX, 1, 0},
    {"sbtDriveMoveRight", "RC_MOVE_RIGHT", "Move to larger X", TDriveDirection::LargerX, 1, 2},
    {"sbtDriveMoveDown", "RC_MOVE_DOWN", "Move to smaller Y", TDriveDirection::SmallerY, 2, 1},
};

/// To the nanometre, which hides the rounding errors of a way there and back.
QString PositionText(double micrometres)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.0002 rounds to -0 and would otherwise
    // be shown with its sign. 1.23456 becomes 1.235. Seven significant digits are kept, so
    // 12345.678 reads 12345.68.
    return QString::number(std::round(micrometres * 1000) / 1000 + 0.0, 'g', 7);
}

} // namespace

TPositionBox::TPositionBox(TAfmClient& client) : FDrive(client.Processes.Drive)
{
    auto* top = new QHBoxLayout;
    top->addLayout(NewArrows());
    top->addStretch(1);
    top->addWidget(Named<TPositionMap>("imgDrvMap", FDrive));
    top->addLayout(NewMemoryButtons());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(NewFields(client.Doc));

    connect(&FDrive, &TProcess::StateChanged, this, &TPositionBox::UpdateDriveControls);
    connect(&FDrive, &TProcDrive::PositionsChanged, this, &TPositionBox::UpdateDriveControls);
    // No signal has arrived yet, so the first state is set by hand. This needs the memory buttons
    // and fields, hence its place at the end.
    UpdateDriveControls();
}

QLayout* TPositionBox::NewArrows()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (const TArrow& arrow : Arrows) {
        QToolButton* button = NewToolButton(arrow.Name, arrow.Icon, arrow.Hint);
        button->setCheckable(true);
        connect(button, &QToolButton::clicked, this, [this, direction = arrow.Direction] {
            // The distance is read at the time of the click. Without "manual" it is 0, which
            // stands for a move that lasts until it is stopped.
            FDrive.Move(direction, chkDrvManual->isChecked() ? edDrvDistance->GetValue() : 0);
            // A click toggles a checkable button by itself. If the move does not start, no change
            // of state need follow, and this call puts the button back.
            UpdateDriveControls();
        });
        grid->addWidget(button, arrow.Row, arrow.Column);
        FMoveButtons.emplace_back(button, arrow.Direction);
    }
    QToolButton* sbtDriveMoveStop = NewToolButton("sbtDriveMoveStop", "RC_STOPBTN", "Stop the drive");
    connect(sbtDriveMoveStop, &QToolButton::clicked, &FDrive, &TProcDrive::Stop);
    grid->addWidget(sbtDriveMoveStop, 1, 1);

    auto* ggDriveMoveProgress = Named<QProgressBar>("ggDriveMoveProgress");
    ggDriveMoveProgress->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A full bar stands for a drive at rest before the first move.
    ggDriveMoveProgress->setValue(100);
    connect(&FDrive, &TProcDrive::Progress, this, [this, ggDriveMoveProgress](int percent) {
        // The same process also moves vertically, and that progress is not shown on this bar.
        if (!FDrive.IsVertical())
            ggDriveMoveProgress->setValue(percent);
    });
    grid->addWidget(ggDriveMoveProgress, 3, 0, 1, 3);
    return grid;
}

QLayout* TPositionBox::NewMemoryButtons()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // Returns the button, so that the members can hold those whose enabled state changes later.
    const auto add = [this, grid](const char* name, const char* caption, const char* hint, int row, int column,
                                  auto click) {
        auto* button = Named<QToolButton>(name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, click);
        grid->addWidget(button, row, column);
        return button;
    };
    // Both the stored positions and the current one are replaced by empty values, whereas the
    // clear button below empties the list and keeps the current position.
    sbtDrvSet0 = add("sbtDrvSet0", "0", "Set current position as Zero", 0, 0, [this] { FDrive.SendPositions({}, {}); });
    sbtDrvStore = add("sbtDrvStore", "M", "Store current position", 1, 0, [this] { StoreCurrent(); });
    sbtDrvClear = add("sbtDrvClear", "C", "Clear all stored positions", 1, 1,
                      [this] { FDrive.SendPositions({}, FDrive.Current()); });
    sbtDrvRetUndo =
        add("sbtDrvRetUndo", "U", "Return to previous stored position", 2, 0, [this] { FDrive.StepPath(false); });
    sbtDrvRetRedo = add("sbtDrvRetRedo", "R", "Move to next stored position", 2, 1, [this] { FDrive.StepPath(true); });
    grid->setRowStretch(3, 1);
    return grid;
}

QLayout* TPositionBox::NewFields(TAfmDoc& doc)
{
    TGQEdit* edDrvNumSteps = NewEdit("edDrvNumSteps", {1, IntegerLimit}, 5);
    // Ties distance and steps to the one parameter for the distance in the plane.
    BindDriveDistance(doc, TDocDrive::DistanceXY, edDrvDistance, edDrvNumSteps);
    for (TGQEdit* edit : {edDrvDistance, edDrvNumSteps}) {
        // Disabled to begin with, to match the unchecked box, since `toggled` is emitted on a
        // change only. The connections come before the box is bound below, so a value set by the
        // binding already reaches the edits.
        edit->setEnabled(false);
        connect(chkDrvManual, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
    chkDrvManual->setToolTip("Move by the given distance, instead of until stopped");
    QComboBox* cobDriveDelay = Bind(doc, TDocDrive::SpeedXY, NewComboBox("cobDriveDelay", DriveDelayEnum));

    QGridLayout* grid = NewFieldGrid();
    AddField(*grid, 0, 0, "CurrentX, um", edDrvCurX);
    AddField(*grid, 0, 1, "CurrentY, um", edDrvCurY);
    AddField(*grid, 1, 0, "Distance, um", edDrvDistance);
    AddField(*grid, 1, 1, "Steps", edDrvNumSteps);
    QHBoxLayout* options =
        Row({Bind(doc, TDocDrive::ManualXY, chkDrvManual), new QLabel("Drive delay"), cobDriveDelay});
    // Index 1 lies between the check box and the label, so the delay moves to the right edge.
    options->insertStretch(1, 1);
    grid->addLayout(options, 2, 0, 1, 4);
    return grid;
}

// Appends to a copy and sends the whole list; the buttons follow when the drive reports its
// positions changed.
void TPositionBox::StoreCurrent()
{
    std::vector<TDPoint> positions = FDrive.Positions();
    positions.push_back(FDrive.Current());
    FDrive.SendPositions(positions, FDrive.Current());
}

void TPositionBox::UpdateDriveControls()
{
    const bool running = FDrive.IsRunning();
    for (const auto& [button, direction] : FMoveButtons) {
        button->setEnabled(!running);
        // During a move the arrow of its direction stays pressed, and all arrows are released when
        // it ends.
        button->setChecked(running && direction == FDrive.Direction());
    }

    const auto [x, y] = FDrive.Current();
    edDrvCurX->setText(PositionText(x));
    edDrvCurY->setText(PositionText(y));

    // The index of the current position in the stored path, negative when the drive stands
    // elsewhere.
    const int here = FDrive.FindPathIndex();
    // Signed, so that `count - 1` is -1 for an empty list instead of wrapping round to a huge
    // number.
    const auto count = std::ssize(FDrive.Positions());
    sbtDrvSet0->setEnabled(FDrive.IsAt({0, 0}));
    // A position that is already in the list cannot be stored a second time.
    sbtDrvStore->setEnabled(here < 0);
    sbtDrvClear->setEnabled(count > 0);
    // With three positions, index 0 allows redo alone, 1 allows both and 2 undo alone. Away from
    // the path, at -1, undo stays enabled as the way back to it, and redo is off. With an empty
    // list both are off.
    sbtDrvRetUndo->setEnabled(here != 0 && count > 0);
    sbtDrvRetRedo->setEnabled(here >= 0 && here < count - 1);
}

} // namespace zr::afmclient
