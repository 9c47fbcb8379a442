#pragma once

#include "afmclient/link/bridge.h"
#include "afmclient/parameters/loads.h"
#include "afmclient/processes/recording.h"

#include <optional>

namespace zr::afmclient {

/// What the processes work with.
struct TProcessContext {
    TAfmBridge& Link;
    TAfmDoc& Doc;
    const TModeLoads& Loads;
    TRecording& Recording;
    TNotices& Notices;
};

class IProc {
public:
    /// A whole process message, from its type on.
    virtual void HandleMessage(QByteArrayView message) = 0;

protected:
    ~IProc() = default;
};

/// The client's side of something that the instrument does over time. Only the master starts and stops it;
/// every client follows the runs that it hears of. A message of an unknown run counts as that run's start.
class TProcess : public QObject, public IProc {
    Q_OBJECT

public:
    /// From the request, or the start of somebody else's run, to its end.
    bool IsRunning() const { return FRunning; }
    TProcessGroup Group() const { return FGroup; }

    void HandleMessage(QByteArrayView message) final;
    virtual void Stop();
    /// Ends the run here and now, as when the link is lost. What was measured is kept.
    void Abandon(TRunEnd how);

signals:
    /// A run was requested, has started or has ended.
    void StateChanged();

protected:
    TProcess(const TProcessContext& context, TProcessGroup group) : FContext(context), FGroup(group) {}

    /// Each `body` stands behind the process header.
    virtual bool Accepts(const TByteReader& /*body*/) const { return true; }
    virtual void OnStarted(TByteReader /*body*/) {}
    virtual void OnData(TProcessOp op, TByteReader body) = 0;
    /// The instrument has reported the end of the run, and `IsRunning` is false again.
    virtual void OnFinished(TByteReader /*body*/) {}
    virtual void OnAbandoned(TRunEnd /*how*/) {}

    bool CanStart() const { return !FRunning && FContext.Link.IsMaster(); }
    void RequestStart(const TByteWriter& body = {});
    void RequestStop(const TByteWriter& body = {});
    void SetRunning(bool running);
    /// Whether the instrument has confirmed the run.
    bool HasStarted() const { return FStarted; }
    void ForgetRunId() { FRunId.reset(); }

    TProcessContext FContext;

private:
    TByteWriter MakeProcessHeader(TProcessOp op) const;
    void BeginRun(qint32 runId, const TByteReader& body);
    void FinishRun(const TByteReader& body);

    TProcessGroup FGroup;
    std::optional<qint32> FRunId;
    /// A run that the present one began over. Its late messages must not disturb the present one.
    std::optional<qint32> FSupersededId;
    bool FRunning = false;
    bool FStarted = false;
};

/// A process that START and STOP run, and whose data is recorded.
class ITaskProc : public TProcess {
public:
    /// Does nothing while the process runs.
    virtual void Start();
    /// Counts as stopped at once; the lines that are on their way are still recorded.
    void Stop() override;

    /// Whether it runs as the task that START and STOP stand for.
    virtual bool IsRunningAsTask() const { return IsRunning(); }

protected:
    ITaskProc(const TProcessContext& context, TProcessGroup group, QString finishedText);

    /// `setup` gets what is the same for all tasks.
    void BeginRecording(TRunSetup setup);
    bool IsRecording() const { return FContext.Recording.IsRunning(Group()); }

private:
    void OnFinished(TByteReader body) final;
    void OnAbandoned(TRunEnd how) final;
    /// Hands over what the open run measured, and tells the user how it ended.
    void EndRecording(TRunEnd how);

    QString FFinishedText;
    bool FStopRequested = false;
};

/// `finished`, and after a run that ended early how it ended and how many of its lines were kept.
QString RunEndText(const QString& finished, TRunEnd how, const TRunOutcome& outcome, ProcessKind kind);

} // namespace zr::afmclient
