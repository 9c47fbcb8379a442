#pragma once

#include "simulator/instrument/channels.h"
#include "simulator/instrument/wire.h"

#include <chrono>
#include <memory>

namespace zr {
class TByteReader;
}

namespace zr::simulator {

using TDuration = std::chrono::duration<double, std::milli>;

/// What a run needs of the instrument.
class IRunContext {
public:
    virtual const TParameters& Parameters() const = 0;
    /// Both also tell the clients.
    virtual void SetParameter(TParameterId parameter, double value) = 0;
    virtual void SetStage(const TStage& stage) = 0;
    virtual const TStage& Stage() const = 0;
    virtual void Broadcast(const TOutgoing& message) = 0;

protected:
    ~IRunContext() = default;
};

struct TRunStart {
    IRunContext& Context;
    TProcess Process;
    qint32 Id;
};

/// One run of a process, which the instrument takes through its steps.
class TRun {
public:
    explicit TRun(const TRunStart& start) : FContext(start.Context), FProcess(start.Process), FId(start.Id) {}
    virtual ~TRun() = default;

    TProcess Process() const { return FProcess; }

    /// What a client must hear before the data, also one that joins in the middle.
    virtual std::vector<TOutgoing> Introduction() const { return {Message(TProcessOp::Start)}; }
    /// How long the next step takes.
    virtual TDuration StepTime() const = 0;
    /// Completes a step and sends what it measured. False after the last.
    virtual bool Step() = 0;
    /// After the last step, or when the run is stopped.
    virtual void Finish() { FContext.Broadcast(Message(TProcessOp::Stop)); }

protected:
    TOutgoing Message(TProcessOp op) const { return TOutgoing::Process(FProcess, op, FId); }

    IRunContext& FContext;

private:
    TProcess FProcess;
    qint32 FId;
};

/// The time that the tip takes for one line there and back.
TDuration LineTime(const TParameters& parameters, int points);

/// The load reading of the free cantilever at its resonance.
double PeakAmplitude(const TParameters& parameters);

// `request` stands after the process header. Null for a request that cannot be served.
std::unique_ptr<TRun> StartDrive(const TRunStart& start, TByteReader& request);
std::unique_ptr<TRun> StartForceCurve(const TRunStart& start, TByteReader& request);
std::unique_ptr<TRun> StartSweep(const TRunStart& start);
std::unique_ptr<TRun> StartLineScan(const TRunStart& start);
std::unique_ptr<TRun> StartMatrixScan(const TRunStart& start);

} // namespace zr::simulator
