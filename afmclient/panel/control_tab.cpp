/*
 * Stacks the tab's sections from top to bottom, with a stretch at the end that takes the spare
 * height. The task and feedback boxes are kept as members because `RunTask` and `SetPointChart`
 * forward to them; the other sections are only placed in the layout.
 */
#include "afmclient/panel/control_tab.h"

#include "afmclient/panel/approach_box.h"
#include "afmclient/panel/indicators.h"
#include "afmclient/panel/spot_image.h"

namespace zr::afmclient {

TfrmControl::TfrmControl(TAfmClient& client) : FTasks(new TTaskBox(client)), FFeedback(new TFeedbackBox(client))
{
    setObjectName("frmControl");
    QGroupBox* gbSpot = NewGroup("Detection system state", Row({Named<TSpotImage>("imgSpot", client.Doc)}));
    gbSpot->setObjectName("gbSpot");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(FTasks);
    layout->addWidget(NewGroup("Feedback", Row({FFeedback})));
    layout->addWidget(NewGroup("Z approach", Row({new TApproachBox(client)})));
    layout->addLayout(Row({new TIndicatorPanel(client), gbSpot}));
    layout->addStretch(1);
}

} // namespace zr::afmclient
