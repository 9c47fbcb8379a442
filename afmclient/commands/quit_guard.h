#pragma once

#include "afmclient/processes/processes.h"
#include "framework/core/class_base.h"

namespace zr::afmclient {

/// Asks before the program quits during a run. On Yes the run is stopped and its lines are handed over,
/// so that the host goes on to offer saving them.
class TQuitGuard : public TPlainClass {
public:
    explicit TQuitGuard(TProcesses& processes) : TPlainClass("TAfmQuitGuard"), FProcesses(processes) {}

    void HandleEvent(int event, void* a, void* b) override;

private:
    TProcesses& FProcesses;
};

} // namespace zr::afmclient
