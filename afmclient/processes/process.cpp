#include "afmclient/processes/process.h"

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
        OnAbandoned();
}

void TProcess::Abandon()
{
    FStarted = false;
    // Run ids hold for one connection.
    if (!FContext.Link.IsConnected())
        FRunId = FSupersededId = std::nullopt;
    SetRunning(false);
    OnAbandoned();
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
            Abandon();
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
    if (FContext.Link.IsMaster())
        SetRunning(false);
}

void ITaskProc::BeginRecording(TRunSetup setup)
{
    const TAfmDoc& doc = FContext.Doc;
    setup.Process = Group();
    setup.AfmMode = doc.Mode();
    setup.SetPointPercent = FContext.Loads.GetSetPointPercent();
    setup.Area = {QPointF(doc.Value(TDocArea::Left), doc.Value(TDocArea::Top)),
                  QPointF(doc.Value(TDocArea::Right), doc.Value(TDocArea::Bottom))};
    FContext.Recording.Begin(std::move(setup));
}

void ITaskProc::OnFinished(TByteReader)
{
    if (!IsRecording())
        return;
    FContext.Recording.End();
    FContext.Notices.Post(TNoticeKind::Information, FFinishedText);
}

void ITaskProc::OnAbandoned()
{
    if (IsRecording())
        FContext.Recording.End();
}

} // namespace zr::afmclient
