#include "afmclient/range/range_tab.h"

#include "afmclient/range/force_box.h"
#include "afmclient/range/position_box.h"

namespace zr::afmclient {

TfrmArea::TfrmArea(TAfmClient& client, TSetPointChart& setPointChart) : FArea(new TAreaBox(client))
{
    setObjectName("frmArea");
    QGroupBox* gbFvsDControl =
        NewGroup("Force vs Distance plotting control", Row({new TForceBox(client, setPointChart)}));
    gbFvsDControl->setObjectName("gbFvsDControl");
    QGroupBox* gbXYPos = NewGroup("XY positioning", Row({new TPositionBox(client)}));
    gbXYPos->setObjectName("gbXYPos");

    const TProcess* curve = &client.Processes.FvsD;
    connect(curve, &TProcess::StateChanged, gbXYPos, [curve, gbXYPos] { gbXYPos->setEnabled(!curve->IsRunning()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(FArea);
    layout->addWidget(gbFvsDControl);
    layout->addWidget(gbXYPos);
    layout->addStretch(1);
}

} // namespace zr::afmclient
