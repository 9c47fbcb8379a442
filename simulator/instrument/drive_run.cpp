#include "platform/system/byte_reader.h"
#include "simulator/instrument/run.h"

#include <cmath>

namespace zr::simulator {

namespace {

/// On the wire: -1 towards the sample and 1 away, -2 and 2 to larger and smaller x, 3 and -3 to
/// larger and smaller y. Distances are in µm.
class TDriveRun final : public TRun {
public:
    TDriveRun(const TRunStart& start, qint16 direction, double distance)
        : TRun(start), FFrom(FContext.Stage()), FDirection(direction), FRequested(distance)
    {}

    std::vector<TOutgoing> Introduction() const override { return {Report(TProcessOp::Start)}; }
    TDuration StepTime() const override { return TDuration(50); }

    bool Step() override
    {
        const TDuration stepDelay(1.36 * (1 << FContext.Parameters().Int(IsVertical() ? id::SpeedZ : id::SpeedXY)));
        FDone = std::min(FDone + DriveStep * std::floor(StepTime() / stepDelay), Length());

        TStage stage = FFrom;
        const double signedWay = FDirection > 0 ? FDone : -FDone;
        if (IsVertical())
            stage.Gap += signedWay;
        else if (std::abs(FDirection) == 2)
            stage.Position.rx() -= signedWay;
        else
            stage.Position.ry() += signedWay;
        FContext.SetStage(stage);
        FContext.Broadcast(Report(TProcessOp::Progress));
        return FDone < Length();
    }

    void Finish() override { FContext.Broadcast(Report(TProcessOp::Stop)); }

private:
    bool IsVertical() const { return std::abs(FDirection) == 1; }

    /// Without a distance the drive goes as far as it can. An approach always ends at the surface.
    double Length() const
    {
        constexpr double automaticRetreat = 50;
        constexpr double stageTravel = 5000;
        const double wanted = FRequested > 0 ? FRequested : FDirection == 1 ? automaticRetreat : stageTravel;
        return std::min(wanted, FDirection == -1 ? FFrom.Gap : stageTravel);
    }

    /// With the distance that remains.
    TOutgoing Report(TProcessOp op) const { return Message(op).Put(FDirection).Put(std::max(FRequested - FDone, 0.0)); }

    TStage FFrom;
    qint16 FDirection;
    double FRequested;
    double FDone = 0;
};

} // namespace

std::unique_ptr<TRun> StartDrive(const TRunStart& start, TByteReader& request)
{
    const auto direction = request.Read<qint16>();
    const auto distance = request.Read<double>();
    if (!request || direction == 0 || std::abs(direction) > 3 || !std::isfinite(distance))
        return nullptr;
    return std::make_unique<TDriveRun>(start, direction, distance);
}

} // namespace zr::simulator
