#pragma once

#include "afmclient/processes/client.h"

#include <QWidget>

namespace zr::afmclient {

/// The Dynamic tab: the frequency sweep, and the generator that excites the cantilever.
class TfrmGen : public QWidget {
public:
    explicit TfrmGen(TAfmClient& client);
};

} // namespace zr::afmclient
