/*
 * Builds the controls that move the drive towards the sample or away from it, by a set distance or
 * automatically. A click starts a move on FDrive, and UpdateApproachButtons then sets buttons and
 * labels from the drive's own state, after each click and each StateChanged. The distance is kept
 * in the document, and BindDriveDistance shows it both as a length and as a number of steps.
 */
#include "afmclient/panel/approach_box.h"

#include "afmclient/panel/bindings.h"
#include "afmclient/parameters/scales.h"
#include "framework/module.h"

#include <QGridLayout>

namespace zr::afmclient {

namespace {

void SetBold(QWidget& widget, bool bold)
{
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

QPushButton* NewNarrowButton(const QString& name, const QString& icon, const QString& caption)
{
    auto* button = Named<QPushButton>(name, ModuleIcon(icon), caption);
    // Measured by one caption for all buttons, so that OFF and TO do not come out narrower than
    // STOP.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance("STOP") + 30);
    return button;
}

} // namespace

// Either edit's handlers also use the other one, so the two must live equally long.
void BindDriveDistance(TAfmDoc& doc, TParameterId parameter, TGQEdit* distance, TGQEdit* steps)
{
    doc.Observe(parameter, distance, [&doc, parameter, distance, steps](double value) {
        // The scale is made anew at every call, so that it goes by the document's present
        // parameters.
        const TDriveScale scale(doc, parameter);
        ShowReported(*steps, scale.WholeSteps(value));
        // The distance shown is that of the whole steps, not the value itself: if a step is 0.5 um
        // and 3.2 um comes to 6 steps, the edit reads 3.0.
        ShowReported(*distance, scale.StepsToDistance(scale.WholeSteps(value)));
    });
    QObject::connect(distance, &TGQEdit::EnterValue, &doc,
                     [&doc, parameter, distance] { doc.SendDouble(parameter, distance->GetValue()); });
    QObject::connect(steps, &TGQEdit::EnterValue, &doc, [&doc, parameter, distance, steps] {
        distance->SetValue(TDriveScale(doc, parameter).StepsToDistance(steps->GetValue()));
    });
}

TApproachBox::TApproachBox(TAfmClient& client) : FDrive(client.Processes.Drive)
{
    TGQEdit* edDrvNumSteps = NewEdit("edDrvNumSteps", {3, 65535}, 5);
    BindDriveDistance(client.Doc, TDocDrive::DistanceZ, edDrvDistance, edDrvNumSteps);
    QComboBox* cobDriveDelay = Bind(client.Doc, TDocDrive::SpeedZ, NewComboBox("cobDriveDelay", DriveDelayEnum));
    auto* equals = new QLabel("=");
    equals->setAlignment(Qt::AlignCenter);
    SetBold(*equals, true);
    SetBold(*lblManual, true);
    // Measured while the label is bold, so that it keeps its width when UpdateApproachButtons
    // switches it between bold and normal.
    lblManual->setMinimumWidth(lblManual->sizeHint().width());
    ggDriveMoveProgress->setValue(100);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(4);
    grid->addWidget(lblAuto, 0, 0);
    grid->addWidget(NewMoveButton("sbtAutoApproachFrom", TDriveDirection::Retract, true), 0, 1);
    grid->addWidget(NewStopButton("sbtAutoStop"), 0, 2);
    grid->addWidget(NewMoveButton("sbtAutoApproachTo", TDriveDirection::Approach, true), 0, 3);
    grid->addWidget(lblManual, 1, 0);
    grid->addWidget(NewMoveButton("sbtApproachFrom", TDriveDirection::Retract, false), 1, 1);
    grid->addWidget(NewStopButton("sbtStop"), 1, 2);
    grid->addWidget(NewMoveButton("sbtApproachTo", TDriveDirection::Approach, false), 1, 3);
    grid->addWidget(new QLabel("Length,um"), 2, 0);
    grid->addLayout(Row({edDrvDistance, equals, edDrvNumSteps, new QLabel("Steps")}), 2, 1, 1, 3);
    grid->addWidget(new QLabel("Drive delay"), 3, 0);
    grid->addLayout(Row({cobDriveDelay, ggDriveMoveProgress}), 3, 1, 1, 3);

    connect(&FDrive, &TProcess::StateChanged, this, &TApproachBox::UpdateApproachButtons);
    connect(&FDrive, &TProcDrive::Progress, this, [this](int percent) {
        // FDrive also reports moves that are not vertical; those leave this bar alone.
        if (FDrive.IsVertical())
            ggDriveMoveProgress->setValue(percent);
    });
    UpdateApproachButtons();
}

QPushButton* TApproachBox::NewMoveButton(const QString& name, TDriveDirection direction, bool automatic)
{
    const bool away = direction == TDriveDirection::Retract;
    QPushButton* button = NewNarrowButton(name, away ? "RC_RETRACT" : "RC_APPROACH", away ? "OFF" : "TO");
    button->setToolTip(away ? "Move the tip away from the sample" : "Move the tip towards the sample");
    button->setCheckable(true);
    // A button that is disabled while it has the focus would pass it on, and scroll the panel.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, direction, automatic] {
        // An automatic move has no distance of its own and passes 0; otherwise the edit is read at
        // the moment of the click.
        FDrive.Move(direction, automatic ? 0 : edDrvDistance->GetValue());
        // A checkable button has already toggled itself by now. This puts it back if the drive did
        // not start, so that it does not stay pressed.
        UpdateApproachButtons();
    });
    // UpdateApproachButtons reaches only the buttons listed here. The STOP buttons are left out,
    // and so stay enabled during a move.
    FButtons.push_back({button, direction, automatic});
    return button;
}

QPushButton* TApproachBox::NewStopButton(const QString& name)
{
    QPushButton* button = NewNarrowButton(name, "RC_STOPBTN", "STOP");
    connect(button, &QPushButton::clicked, &FDrive, &TProcDrive::Stop);
    return button;
}

void TApproachBox::UpdateApproachButtons()
{
    const bool running = FDrive.IsRunning();
    for (const auto& [button, direction, automatic] : FButtons) {
        button->setEnabled(!running);
        // During an automatic retract all four move buttons are disabled and only
        // sbtAutoApproachFrom is checked; when the drive is idle none is.
        button->setChecked(running && direction == FDrive.Direction() && automatic == FDrive.IsAutomatic());
    }
    SetBold(*lblManual, running && FDrive.IsVertical() && !FDrive.IsAutomatic());
    SetBold(*lblAuto, running && FDrive.IsVertical() && FDrive.IsAutomatic());
}

} // namespace zr::afmclient
