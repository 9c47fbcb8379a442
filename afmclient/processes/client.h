#pragma once

#include "afmclient/processes/processes.h"

namespace zr::afmclient {

/// The client without its windows, which observe these parts and call them.
struct TAfmClient {
    explicit TAfmClient(TRecording::TDataSetSource createDataSet) : Recording(std::move(createDataSet)) {}

    ToptProgram Settings;
    TNotices Notices;
    TAfmBridge Link{Settings.Connect, Notices};
    TAfmDoc Doc{Link};
    TModeLoads Loads{Link, Doc};
    TRecording Recording;
    TProcesses Processes{{Link, Doc, Loads, Recording, Notices}};
};

} // namespace zr::afmclient
