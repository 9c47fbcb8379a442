#pragma once

#include "afmclient/processes/client.h"
#include "platform/widgets/gauge.h"

#include <QLabel>

#include <array>

namespace zr::afmclient {

/// The gauges of Z-extension, load and torsion. A click on the load's caption stores the present load.
class TIndicatorPanel : public QWidget {
public:
    explicit TIndicatorPanel(TAfmClient& client);

private:
    void UpdateIndicators();

    TAfmClient& FClient;
    std::array<TGQGauge*, 3> FGauges{};
    std::array<QLabel*, 3> FValueLabels{};
};

} // namespace zr::afmclient
