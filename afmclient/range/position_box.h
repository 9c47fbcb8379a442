#pragma once

#include "afmclient/panel/controls.h"
#include "afmclient/processes/client.h"

#include <QCheckBox>

namespace zr::afmclient {

/// The coarse XY drive, with its stored positions.
class TPositionBox : public QWidget {
public:
    explicit TPositionBox(TAfmClient& client);

private:
    QLayout* NewArrows();
    QLayout* NewMemoryButtons();
    QLayout* NewFields(TAfmDoc& doc);
    void StoreCurrent();
    void UpdateDriveControls();

    TProcDrive& FDrive;
    std::vector<std::pair<QToolButton*, TDriveDirection>> FMoveButtons;
    QToolButton* sbtDrvSet0 = nullptr;
    QToolButton* sbtDrvStore = nullptr;
    QToolButton* sbtDrvClear = nullptr;
    QToolButton* sbtDrvRetUndo = nullptr;
    QToolButton* sbtDrvRetRedo = nullptr;
    QCheckBox* chkDrvManual = Named<QCheckBox>("chkDrvManual", "Manual");
    TGQEdit* edDrvDistance = NewEdit("edDrvDistance", {0.01, 1000}, 5, TGQEdit::TKind::Float);
    QLineEdit* edDrvCurX = NewReadout("edDrvCurX");
    QLineEdit* edDrvCurY = NewReadout("edDrvCurY");
};

} // namespace zr::afmclient
