#pragma once

#include "afmclient/processes/process.h"
#include "api/filer.h"

namespace zr::afmclient {

/// One line, whose two directions arrive as tables in the program's own file format.
class TProcScanLine final : public ITaskProc {
public:
    explicit TProcScanLine(const TProcessContext& context);

    /// Without a storage the tables are dropped.
    void SetStorage(IVrxMemStorage* storage) { FStorage = storage; }

private:
    void OnStarted(TByteReader body) override;
    void OnData(TProcessOp op, TByteReader body) override;

    IVrxMemStorage* FStorage = nullptr;
};

/// A force-distance curve. As a task it is recorded; otherwise it only goes to `PointsReceived`.
class TProcFvsD final : public ITaskProc {
    Q_OBJECT

public:
    explicit TProcFvsD(const TProcessContext& context);

    void Start() override { StartFrom(TOrigin::Task); }
    void StartForCharts() { StartFrom(TOrigin::Charts); }
    bool IsRunningAsTask() const override { return IsRunning() && FOrigin == TOrigin::Task; }

signals:
    /// The forward points of a curve that is not recorded.
    void PointsReceived(std::span<const zr::afmclient::TCurvePoint> points);

private:
    enum class TOrigin : quint16 { Charts, Task };

    void StartFrom(TOrigin origin);
    void OnStarted(TByteReader body) override;
    void OnData(TProcessOp op, TByteReader body) override;

    TOrigin FOrigin = TOrigin::Charts;
};

/// A sweep of the generator's frequency. After `Stop` it runs until the instrument reports its end.
class TProcFreqSweep final : public TProcess {
    Q_OBJECT

public:
    explicit TProcFreqSweep(const TProcessContext& context) : TProcess(context, TProcessGroup::FreqSweep) {}

    void Start();

signals:
    void PointsReceived(std::span<const zr::afmclient::TCurvePoint> points);

private:
    void OnData(TProcessOp op, TByteReader body) override;
};

} // namespace zr::afmclient
