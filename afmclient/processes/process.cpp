#include "afmclient/processes/process.h"

#include <map>
#include <utility>

namespace zr::afmclient {

void TProcess::HandleMessage(QByteArrayView message)
{
    TByteReader reader(message);
    reader.Skip(sizeof(TMessageType) + sizeof(TProcessGroup));
    const auto op = reader.Read<TProcessOp>();
    const auto runId = reader.Read<qint32>();
    if (!reader || !Accepts(reader))
        return;
    if (op == TProcessOp::Start)
        return BeginRun(runId, reader);
    if (runId == FSupersededId)
        return;
    if (op == TProcessOp::Stop)
        return FinishRun(reader);

    if (runId != FRunId)
        BeginRun(runId, reader);
    if (FStarted)
        OnData(op, reader);
}

void TProcess::BeginRun(qint32 runId, const TByteReader& body)
{
    FSupersededId = FStarted && runId != FRunId ? FRunId : std::nullopt;
    FRunId = runId;
    FStarted = true;
    OnStarted(body);
    SetRunning(true);
}

/// The instrument also ends a request that it refuses in this way.
void TProcess::FinishRun(const TByteReader& body)
{
    const bool started = std::exchange(FStarted, false);
    SetRunning(false);
    if (started)
        OnFinished(body);
    else
        OnAbandoned(TRunEnd::Silent);
}

void TProcess::Abandon(TRunEnd how)
{
    FStarted = false;
    // Run ids hold for one connection.
    if (!FContext.Link.IsConnected())
        FRunId = FSupersededId = std::nullopt;
    SetRunning(false);
    OnAbandoned(how);
}

void TProcess::Stop()
{
    if (FRunning)
        RequestStop();
}

TByteWriter TProcess::MakeProcessHeader(TProcessOp op) const
{
    TByteWriter header = NewMessage(TMessageType::Process);
    return header.Write<TProcessGroup>(FGroup).Write<TProcessOp>(op).Write<qint32>(FRunId.value_or(0));
}

void TProcess::RequestStart(const TByteWriter& body)
{
    SetRunning(true);
    FContext.Link.SendFrame(MakeProcessHeader(TProcessOp::Start).WriteBytes(body.Bytes()));
}

void TProcess::RequestStop(const TByteWriter& body)
{
    if (!FContext.Link.IsMaster())
        return;
    FContext.Link.SendFrame(MakeProcessHeader(TProcessOp::Stop).WriteBytes(body.Bytes()));
    // A request that the instrument never took up will have no finished reply.
    if (!FStarted)
        SetRunning(false);
}

void TProcess::SetRunning(bool running)
{
    FRunning = running;
    emit StateChanged();
}

ITaskProc::ITaskProc(const TProcessContext& context, TProcessGroup group, QString finishedText)
    : TProcess(context, group), FFinishedText(std::move(finishedText))
{
    // There is one recording, so the start of another task is the end of this one.
    connect(&context.Recording, &TRecording::Started, this, [this] {
        if (HasStarted() && !IsRecording())
            Abandon(TRunEnd::Silent);
    });
}

void ITaskProc::Start()
{
    if (CanStart())
        RequestStart();
}

void ITaskProc::Stop()
{
    RequestStop();
    if (FContext.Link.IsMaster()) {
        FStopRequested = IsRecording();
        SetRunning(false);
    }
}

void ITaskProc::BeginRecording(TRunSetup setup)
{
    // The run that this one replaces, of whichever task, is told of as ended by it.
    if (FContext.Recording.IsRunning())
        EndRecording(TRunEnd::Superseded);
    FStopRequested = false;
    const TAfmDoc& doc = FContext.Doc;
    setup.Process = Group();
    setup.FinishedText = FFinishedText;
    setup.AfmMode = doc.Mode();
    setup.SetPointPercent = FContext.Loads.GetSetPointPercent();
    setup.Area = {QPointF(doc.Value(TDocArea::Left), doc.Value(TDocArea::Top)),
                  QPointF(doc.Value(TDocArea::Right), doc.Value(TDocArea::Bottom))};
    FContext.Recording.Begin(std::move(setup));
}

void ITaskProc::OnFinished(TByteReader)
{
    if (IsRecording())
        EndRecording(FStopRequested ? TRunEnd::Stopped : TRunEnd::Finished);
}

void ITaskProc::OnAbandoned(TRunEnd how)
{
    if (IsRecording())
        EndRecording(how);
}

void ITaskProc::EndRecording(TRunEnd how)
{
    const TRunSetup setup = FContext.Recording.Setup();
    const std::optional<TRunOutcome> outcome = FContext.Recording.End();
    if (outcome && how != TRunEnd::Silent)
        FContext.Notices.Post(TNoticeKind::Information, RunEndText(setup.FinishedText, how, *outcome, setup.Kind));
}

QString RunEndText(const QString& finished, TRunEnd how, const TRunOutcome& outcome, ProcessKind kind)
{
    static const std::map<TRunEnd, QString> endings{
        {TRunEnd::Finished, "The instrument ended the run"},
        {TRunEnd::Stopped, "Stopped"},
        {TRunEnd::Superseded, "Another run began"},
        {TRunEnd::Disconnected, "The connection to the control module closed"},
    };
    const bool early = !outcome.ReachedEnd || how != TRunEnd::Finished;
    const QString ending = endings.contains(how) ? endings.at(how) : QString();
    // The run's number is gone all the same: say so, or the next data set's name would seem to skip one.
    if (outcome.Kept == 0)
        return QString("%1\n%2: nothing was measured, so there is no %3.").arg(finished, ending, outcome.Name);
    // A client that joined the run later lacks its first lines.
    const bool complete = outcome.Kept >= outcome.Total;
    if ((!early && complete) || (kind == ProcessKind::Tables && !early))
        return finished;
    if (kind == ProcessKind::Tables)
        return finished + '\n' + ending + '.';
    const QString kept = QString("%1 of %2 lines kept.").arg(outcome.Kept).arg(outcome.Total);
    return finished + '\n' + (early ? ending + ": " + kept : kept);
}

} // namespace zr::afmclient
