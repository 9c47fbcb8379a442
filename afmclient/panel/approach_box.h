#pragma once

#include "afmclient/panel/controls.h"
#include "afmclient/processes/client.h"

#include <QLabel>
#include <QProgressBar>

namespace zr::afmclient {

/// Ties a drive's distance parameter to its two edits, in µm and in steps. The distance shown is always
/// a whole number of steps.
void BindDriveDistance(TAfmDoc& doc, TParameterId parameter, TGQEdit* distance, TGQEdit* steps);

/// The coarse Z drive: by a given distance, or automatically.
class TApproachBox : public QWidget {
public:
    explicit TApproachBox(TAfmClient& client);

private:
    struct TMoveButton {
        QPushButton* Button;
        TDriveDirection Direction;
        bool Automatic;
    };

    QPushButton* NewMoveButton(const QString& name, TDriveDirection direction, bool automatic);
    QPushButton* NewStopButton(const QString& name);
    void UpdateApproachButtons();

    TProcDrive& FDrive;
    std::vector<TMoveButton> FButtons;
    QLabel* lblManual = Named<QLabel>("lblManual", "< Manual >");
    QLabel* lblAuto = Named<QLabel>("lblAuto", "< Auto >");
    QProgressBar* ggDriveMoveProgress = Named<QProgressBar>("ggDriveMoveProgress");
    TGQEdit* edDrvDistance = NewEdit("edDrvDistance", {0.01, 65535}, 5, TGQEdit::TKind::Float);
};

} // namespace zr::afmclient
