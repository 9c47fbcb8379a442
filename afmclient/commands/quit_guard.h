#pragma once

#include "afmclient/processes/processes.h"
#include "framework/core/class_base.h"

namespace zr::afmclient {

/// Asks before the program quits during a run: the master whether to stop it, a guest whether to leave it. Then
/// the run is stopped, where it may be, and its lines are handed over, also those that came after STOP, so that the
/// host goes on to offer saving them.
class TQuitGuard : public TPlainClass {
public:
    explicit TQuitGuard(TProcesses& processes) : TPlainClass("TAfmQuitGuard"), FProcesses(processes) {}

    void HandleEvent(int event, void* a, void* b) override;

private:
    TProcesses& FProcesses;
};

} // namespace zr::afmclient
