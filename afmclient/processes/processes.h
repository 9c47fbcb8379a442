#pragma once

#include "afmclient/processes/curve_processes.h"
#include "afmclient/processes/drive_process.h"
#include "afmclient/processes/matrix_processes.h"

#include <array>
#include <optional>

namespace zr::afmclient {

/// The process of each value of the parameter "Task".
inline constexpr std::array TaskProcesses{
    TProcessGroup::ScanMatrix, TProcessGroup::TwoPass,  TProcessGroup::Multilayer, TProcessGroup::FvsD,
    TProcessGroup::Afd,        TProcessGroup::ScanLine, TProcessGroup::TribLine,
};
static_assert(TaskProcesses.size() == std::size(cmTaskEnum));

/// The nine processes. Each gets its messages, and all end when the link goes down.
class TProcesses : public QObject {
    Q_OBJECT

public:
    explicit TProcesses(const TProcessContext& context);

    /// `TProcessGroup::None` while no task runs.
    TProcessGroup RunningTaskId() const;
    /// `task` indexes `TaskProcesses`. Nothing happens for another value, or while a task runs.
    void StartTask(int task);
    void StopTask();

    /// Whether anything runs, or is still being recorded.
    bool IsBusy() const;
    /// What to ask before the program quits: nothing unless a run goes, whether to stop it, or for a guest, who
    /// cannot, whether to leave it.
    std::optional<QString> QuitQuestion() const;
    /// Asks the instrument to stop what runs, and keeps what was measured without waiting for its answer.
    void StopAll();

    TProcDrive Drive;
    TProcFreqSweep FreqSweep;
    TProcFvsD FvsD;
    TProcScanLine ScanLine;

signals:
    /// Of any of them.
    void StateChanged();

private:
    ITaskProc* FindTask(TProcessGroup group) const;

    const TRecording& FRecording;
    const TAfmBridge& FLink;
    TProcScanMatrix FScanMatrix;
    TProcTribLine FTribLine;
    TProcScanMatrix FTwoPass;
    TProcScanMatrix FMultilayer;
    TProcAFD FAfd;
    const std::array<TProcess*, 9> FProcessTable{&Drive,     &FreqSweep, &FvsD,        &ScanLine, &FScanMatrix,
                                                 &FTribLine, &FTwoPass,  &FMultilayer, &FAfd};
    const std::array<ITaskProc*, 7> FTaskTable{&FvsD,     &ScanLine,    &FScanMatrix, &FTribLine,
                                               &FTwoPass, &FMultilayer, &FAfd};
};

} // namespace zr::afmclient
