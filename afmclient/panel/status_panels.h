#pragma once

#include "afmclient/processes/client.h"

#include <QWidget>

namespace zr::afmclient {

/// The three readings as small bars for the main window's status bar, where they show while the panel is hidden.
class TStatusPanels : public QWidget {
public:
    explicit TStatusPanels(const TAfmClient& client);
};

} // namespace zr::afmclient
