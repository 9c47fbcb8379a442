/*
 * Holds the processes and makes them act as one. Messages and the loss of the link are passed on
 * to the processes in FProcessTable, while FTaskTable serves to start, stop and find the one task
 * that may run at a time. Quitting builds on the same tables.
 */
#include "afmclient/processes/processes.h"

#include <algorithm>

namespace zr::afmclient {

TProcesses::TProcesses(const TProcessContext& context)
    : Drive(context), FreqSweep(context), FvsD(context), ScanLine(context), FRecording(context.Recording),
      FLink(context.Link), FScanMatrix(context, TProcessGroup::ScanMatrix), FTribLine(context),
      FTwoPass(context, TProcessGroup::TwoPass), FMultilayer(context, TProcessGroup::Multilayer), FAfd(context)
{
    for (TProcess* process : FProcessTable) {
        connect(process, &TProcess::StateChanged, this, &TProcesses::StateChanged);
        connect(&context.Link, &TAfmBridge::ProcessMessageReceived, process,
                [process](quint16 group, QByteArrayView message) {
                    // The signal reaches all connected processes, so each picks out its own group.
                    if (TProcessGroup{group} == process->Group())
                        process->HandleMessage(message);
                });
        connect(&context.Link, &TAfmBridge::ConnectionChanged, process, [process](bool connected) {
            if (!connected)
                process->Abandon(TRunEnd::Disconnected);
        });
    }
}

TProcessGroup TProcesses::RunningTaskId() const
{
    // Asks for running as a task, so a force curve taken just for the charts does not block
    // StartTask and is not ended by StopTask.
    const auto task = std::ranges::find_if(FTaskTable, &ITaskProc::IsRunningAsTask);
    return task == FTaskTable.end() ? TProcessGroup::None : (*task)->Group();
}

ITaskProc* TProcesses::FindTask(TProcessGroup group) const
{
    const auto task = std::ranges::find(FTaskTable, group, &ITaskProc::Group);
    return task == FTaskTable.end() ? nullptr : *task;
}

void TProcesses::StartTask(int task)
{
    if (task >= 0 && task < std::ssize(TaskProcesses) && RunningTaskId() == TProcessGroup::None)
        FindTask(TaskProcesses[task])->Start();
}

void TProcesses::StopTask()
{
    if (ITaskProc* task = FindTask(RunningTaskId()))
        task->Stop();
}

bool TProcesses::IsBusy() const
{
    // A stopped task no longer counts as running, yet its recording stays open for the lines on
    // their way, so both are asked.
    return FRecording.IsRunning() || std::ranges::any_of(FProcessTable, &TProcess::IsRunning);
}

std::optional<QString> TProcesses::QuitQuestion() const
{
    if (std::ranges::none_of(FProcessTable, &TProcess::IsRunning))
        return std::nullopt;
    if (FLink.IsMaster())
        return "A measurement is running. Stop it and quit?";
    return "A measurement is running, which only its master can stop. Leave it and quit?";
}

void TProcesses::StopAll()
{
    for (TProcess* process : FProcessTable) {
        // Stop must come before Abandon, which clears the running state and would leave the
        // instrument without a stop request. Abandon is also called on idle processes, as a
        // stopped task may still have an open recording to close.
        if (process->IsRunning())
            process->Stop();
        process->Abandon(TRunEnd::Silent);
    }
}

} // namespace zr::afmclient
