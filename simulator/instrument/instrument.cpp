/*
 * Serves the clients of the simulated microscope: bytes pass through a client's frame splitter to
 * the handler for the message type, and changes go out to the clients that listen. Requests to
 * change the instrument or to run a process must pass RequireMaster. A run advances by a
 * single-shot timer, where Step does one piece of work and then schedules the next or ends the
 * run. FMaster points into FClients, and a run exists only while there is a master, so Detach has
 * to clear both.
 */
#include "simulator/instrument/instrument.h"

#include "platform/system/ansi_text.h"
#include "platform/system/byte_reader.h"
#include "platform/system/byte_writer.h"
#include "simulator/instrument/cantilever.h"
#include "simulator/instrument/sample.h"

#include <cmath>

namespace zr::simulator {

namespace {

using namespace std::chrono_literals;

/// Four ranges, then for each fast axis and each scanner axis the forward and the backward cubic.
QByteArray FactoryCoefficients()
{
    constexpr qint32 ranges[] = {13000, 18000, 18000, 13000};
    constexpr float cubics[] = {-6.265e-11F, 6.49e-07F, 1.226539F, -7.42e-11F, 1.254e-05F, 0.496868F};
    TByteWriter record;
    record.WriteArray<qint32>(ranges);
    for (int axis = 0; axis < 4; ++axis)
        record.WriteArray<float>(cubics);
    return record.Bytes();
}

// Null means a refusal, either by the start function or because the process number from the wire
// matches no case.
std::unique_ptr<TRun> MakeRun(const TRunStart& start, TByteReader& request)
{
    switch (start.Process) {
    case TProcess::Drive:
        return StartDrive(start, request);
    case TProcess::FreqSweep:
        return StartSweep(start);
    case TProcess::ForceCurve:
        return StartForceCurve(start, request);
    case TProcess::ScanLine:
        return StartLineScan(start);
    case TProcess::ScanMatrix:
    case TProcess::Tribometry:
    case TProcess::TwoPass:
    case TProcess::Multilayer:
    case TProcess::DynamicSpectroscopy:
        return StartMatrixScan(start);
    }
    return nullptr;
}

TOutgoing& PutValue(TOutgoing& message, TParameterId parameter, double value)
{
    return message.Put(parameter.Group).Put(parameter.Id).Put(value);
}

} // namespace

TInstrument::TInstrument(TPace pace) : FPace(pace), FCoefficients(FactoryCoefficients())
{
    // Each step arms the timer anew, so the delay may differ from step to step.
    FStepTimer.setSingleShot(true);
    FStepTimer.setTimerType(Qt::PreciseTimer);
    FStepTimer.callOnTimeout([this] { Step(); });
    FStateTimer.callOnTimeout([this] {
        ++FStateCount;
        Broadcast(StateMessage());
    });
    FStateTimer.start(250ms);
}

void TInstrument::Attach(IClientLink& link)
{
    // Attaching the same link again keeps its entry, name and stream. Map nodes do not move, so
    // FMaster stays valid while other clients come and go.
    FClients.try_emplace(&link, TClient{&link});
}

void TInstrument::Detach(IClientLink& link)
{
    // Compared before the erase, which destroys the client that FMaster points to. The entry is
    // gone before EndRun, so the run's last messages reach only the clients that remain.
    const bool wasMaster = FMaster && FMaster->Link == &link;
    FClients.erase(&link);
    if (wasMaster) {
        FMaster = nullptr;
        EndRun();
    }
}

bool TInstrument::Receive(IClientLink& link, QByteArrayView bytes)
{
    // The link must be attached, since at() throws for an unknown one. One call may complete
    // several messages or none.
    TClient& client = FClients.at(&link);
    client.Stream.Append(bytes);
    while (const std::optional<QByteArray> message = client.Stream.Next())
        HandleMessage(client, *message);
    return !client.Stream.IsBroken();
}

void TInstrument::HandleMessage(TClient& client, QByteArrayView message)
{
    TByteReader reader(message);
    switch (reader.Read<TMessageType>()) {
    case TMessageType::Text:
        return HandleText(client, reader);
    case TMessageType::Values:
        return Welcome(client);
    case TMessageType::SetValue:
        return HandleSetValue(client, reader);
    case TMessageType::DataBlock:
        return HandleBlock(client, reader);
    case TMessageType::Process:
        return HandleProcess(client, reader);
    default:
        return;
    }
}

void TInstrument::HandleText(TClient& client, TByteReader& message)
{
    const QString text = FromAnsi(message.ReadBytes(message.Read<quint16>()));
    const QString namePrefix = "My name is ";
    if (text.startsWith(namePrefix)) {
        client.Name = text.mid(namePrefix.size());
    } else if (text == "I want be master!") {
        // The first to ask keeps the role until it detaches. If the asker is the master
        // afterwards, all clients are told, listening or not; otherwise only the asker learns who
        // is.
        if (!FMaster)
            FMaster = &client;
        for (const auto& [link, each] : FClients) {
            if (&each == &client || FMaster == &client)
                NameMaster(each);
        }
    } else if (text == "Init device" && RequireMaster(client)) {
        Broadcast(TOutgoing::Text("Device connected"));
    }
}

void TInstrument::HandleSetValue(TClient& client, TByteReader& message)
{
    const auto count = message.Read<quint16>();
    // An entry takes 12 bytes, 8 of them for the value. The check covers the whole list before the
    // first change, so a truncated message changes nothing.
    if (!message.Require(count, 12) || !RequireMaster(client))
        return;
    for (int i = 0; i < count; ++i) {
        const auto parameter = message.Read<TParameterId>();
        SetParameter(parameter, message.Read<double>());
    }
}

void TInstrument::HandleBlock(TClient& client, TByteReader& message)
{
    message.Skip(sizeof(quint16));
    const auto key = message.Read<TBlockKey>();
    const QByteArrayView block = message.ReadBytes(message.Read<quint32>());
    if (!message || !RequireMaster(client))
        return;

    // A record of another length is ignored, so the stored one keeps the size that
    // FactoryCoefficients gave it.
    if (key == TBlockKey::Coefficients && block.size() == FCoefficients.size()) {
        FCoefficients = block.toByteArray();
        Broadcast(TOutgoing::Notification(key, FCoefficients));
    } else if (key == TBlockKey::Positions) {
        std::vector positions = TByteReader(block).ReadArray<QPointF>(block.size() / sizeof(QPointF));
        // The sum |x| + |y| is not finite when either coordinate is NaN or infinite, so one test
        // covers both.
        const auto isFinite = [](QPointF position) { return std::isfinite(position.manhattanLength()); };
        if (positions.empty() || !std::ranges::all_of(positions, isFinite))
            return;
        // The last entry renames the present place; it moves nothing. During a move it is the
        // client's estimate, which the instrument knows better.
        if (!FRun || FRun->Process() != TProcess::Drive)
            FOrigin = FStage.Position - positions.back();
        // With the stage at (120, 40) and a last entry of (20, 10), the origin becomes (100, 30)
        // and PositionsMessage gives (20, 10) back. That method appends the present place itself,
        // so the entry must not stay among the stored ones.
        positions.pop_back();
        FStoredPositions = std::move(positions);
        Broadcast(PositionsMessage());
    }
}

void TInstrument::HandleProcess(TClient& client, TByteReader& message)
{
    const auto process = message.Read<TProcess>();
    const auto op = message.Read<TProcessOp>();
    message.Skip(sizeof(qint32));
    if (!message || !RequireMaster(client))
        return;
    // A stop counts only for the process that is running, so a late one cannot end a different
    // process that has started since.
    if (op == TProcessOp::Start)
        StartRun(client, process, message);
    else if (op == TProcessOp::Stop && FRun && FRun->Process() == process)
        EndRun();
}

bool TInstrument::RequireMaster(const TClient& client) const
{
    // While there is no master FMaster is null, and every client is refused.
    if (&client != FMaster)
        client.Send(TOutgoing::Text("Error: Only the master may change the instrument or run it."));
    return &client == FMaster;
}

void TInstrument::Welcome(TClient& client)
{
    client.Listening = true;
    if (&client != FMaster)
        NameMaster(client);

    // An attribute of group 0 says that the limits are complete, and a value of group 0 the values.
    std::vector<TAttribute> attributes = InstrumentAttributes();
    attributes.emplace_back();
    for (const auto& [parameter, kind, value] : attributes)
        client.Send(TOutgoing(TMessageType::Attribute).Put(parameter.Group).Put(parameter.Id).Put(kind).Put(value));

    // The mode comes first, since a client keeps the set point and the stored load by mode.
    TOutgoing values(TMessageType::Values);
    PutValue(values.Put<quint16>(FParameters.All().size() + 1), id::Mode, FParameters[id::Mode]);
    for (const auto& [parameter, value] : FParameters.All()) {
        if (parameter != id::Mode)
            PutValue(values, parameter, value);
    }
    client.Send(PutValue(values, {}, 0));

    client.Send(PositionsMessage());
    client.Send(StateMessage());
    client.Send(TOutgoing::Notification(TBlockKey::Coefficients, FCoefficients));
    client.Send(TOutgoing::Text("Device connected"));
    // A client that joins during a run gets the introduction that the others heard at its start.
    for (const TOutgoing& message : FRun ? FRun->Introduction() : std::vector<TOutgoing>())
        client.Send(message);
}

void TInstrument::NameMaster(const TClient& client) const
{
    if (!FMaster)
        return;
    // A client takes itself for the master when it hears its own name, which two may share.
    const bool namesake = &client != FMaster && client.DisplayName() == FMaster->DisplayName();
    client.Send(TOutgoing::Text("Master is " + FMaster->DisplayName() + (namesake ? " (another client)" : "")));
}

TOutgoing TInstrument::PositionsMessage() const
{
    TByteWriter block;
    // This is the layout that HandleBlock reads: the stored places, then the present one relative
    // to the origin.
    block.WriteArray<QPointF>(FStoredPositions).Write<QPointF>(FStage.Position - FOrigin);
    return TOutgoing::Notification(TBlockKey::Positions, block.Bytes());
}

TOutgoing TInstrument::StateMessage() const
{
    const bool lit = FParameters.IsOn(id::Laser);
    const double setPoint = FParameters[id::SetPoint];
    const double freeLoad = FParameters.Mode() == TProbeMode::Static
                                ? 0.8 * ReadingRange
                                : PeakAmplitude(FParameters) * FreeOscillation(FParameters[id::Frequency]).Amplitude;
    // The clamp comes after the noise, so a set point near the end of the range cannot give a
    // reading beyond it.
    const auto reading = [this](int index, double value) {
        return std::clamp(value + 0.4 * Noise(FStateCount, index, 2), 0.0, ReadingRange);
    };

    const double extension = FStage.IsEngaged() ? reading(0, ReadingRange / 2) : ReadingRange;
    const double load = lit ? reading(1, FStage.IsEngaged() ? setPoint : freeLoad) : 0;
    const double torsion = lit ? reading(2, ReadingRange / 2) : 0;
    const double state[] = {extension, setPoint, load, torsion, lit ? 87.0 : 0.0};
    return TOutgoing::Notification(TBlockKey::State, TByteWriter().WriteArray<double>(state).Bytes());
}

void TInstrument::StartRun(const TClient& client, TProcess process, TByteReader& request)
{
    // Starting the running process again is ignored in silence, because the stop message below
    // would make the client believe that its run had ended.
    if (FRun && FRun->Process() == process)
        return;
    // Ids are counted up before use and so begin at 1; the 0 in the refusal belongs to no run.
    std::unique_ptr<TRun> run = FRun ? nullptr : MakeRun({*this, process, ++FLastRunId}, request);
    if (!run) {
        // The client counts a requested run as running until it hears of its end.
        client.Send(TOutgoing::Text(FRun ? "Error: Another process is running."
                                         : "Error: The process cannot run with these settings."));
        client.Send(TOutgoing::Process(process, TProcessOp::Stop, 0).Put<qint16>(0).Put(0.0));
        return;
    }

    FRun = std::move(run);
    for (const TOutgoing& message : FRun->Introduction())
        Broadcast(message);
    ScheduleStep();
}

void TInstrument::ScheduleStep()
{
    // A drive that moves until it is stopped keeps its real pace.
    const bool fast = FPace == TPace::Fast && FRun->Process() != TProcess::Drive;
    // The cap comes before the rounding and keeps a very long step within the timer's int of
    // milliseconds, which ends after about 24.8 days.
    FStepTimer.start(fast ? 0ms
                          : std::chrono::round<std::chrono::milliseconds>(std::min<TDuration>(FRun->StepTime(), 24h)));
}

void TInstrument::Step()
{
    // The run waits without advancing until the master has caught up, so that unread data does not
    // pile up. FMaster is set here, because only a master can start a run and Detach ends it.
    if (!FMaster->Link->IsKeepingUp())
        FStepTimer.start(1ms);
    else if (FRun->Step())
        ScheduleStep();
    else
        EndRun();
}

void TInstrument::EndRun()
{
    FStepTimer.stop();
    // FRun is empty before Finish is called, so the run counts as over while its last messages go
    // out. Without a run nothing happens.
    if (const std::unique_ptr<TRun> run = std::move(FRun))
        run->Finish();
}

void TInstrument::SetParameter(TParameterId parameter, double value)
{
    if (!FParameters.Set(parameter, value))
        return;
    TOutgoing echo(TMessageType::Values);
    // The echo carries the value as stored, read back after Set.
    Broadcast(PutValue(echo.Put<quint16>(1), parameter, FParameters[parameter]));
}

void TInstrument::SetStage(const TStage& stage)
{
    const bool moved = stage.Position != FStage.Position;
    FStage = stage;
    // A move in the plane is reported as positions; a change of the gap alone shows in the state.
    Broadcast(moved ? PositionsMessage() : StateMessage());
}

void TInstrument::Broadcast(const TOutgoing& message)
{
    const QByteArray frame = message.Frame();
    for (const auto& [link, client] : FClients) {
        if (client.Listening)
            link->Send(frame);
    }
}

} // namespace zr::simulator
