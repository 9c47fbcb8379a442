/*
 * Runs the coarse drives and tracks the sample's position, which arrives in Positions blocks,
 * apart from the moves. A move runs from the request through the instrument's start, progress and
 * end messages, and meanwhile the master sends out a position estimated from the distance covered.
 * FCurrent changes when a block arrives, not on sending. A path step can take two moves, with the
 * Y part held in FPendingY until the X move has finished.
 */
#include "afmclient/processes/drive_process.h"

#include "platform/system/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zr::afmclient {

namespace {

constexpr double SamePlace = 0.01;

struct TMove {
    TDriveDirection Direction = TDriveDirection::None;
    double Distance = 0;
};

TMove ReadMove(TByteReader& body)
{
    return {body.Read<TDriveDirection>(), body.Read<double>()};
}

TByteWriter WriteMove(TMove move)
{
    return TByteWriter().Write<TDriveDirection>(move.Direction).Write<double>(move.Distance);
}

} // namespace

TProcDrive::TProcDrive(const TProcessContext& context) : TProcess(context, TProcessGroup::Drive)
{
    connect(&context.Link, &TAfmBridge::NotificationReceived, this, [this](TBlockKey key, QByteArrayView block) {
        if (key == TBlockKey::Positions)
            OnPositions(block);
    });
}

bool TProcDrive::Move(TDriveDirection direction, double distance)
{
    if (!CanStart())
        return false;
    FDirection = direction;
    FTotalDistance = distance;
    RequestStart(WriteMove({direction, distance}));
    return true;
}

void TProcDrive::Stop()
{
    // Without this, the end of the stopped X move would make OnFinished start the Y move.
    FPendingY.reset();
    RequestStop(WriteMove({}));
}

bool TProcDrive::Accepts(const TByteReader& body) const
{
    // Reads from a copy, because the caller goes on to parse the same body. A message too short
    // for a move is turned away before it changes any state.
    TByteReader trial = body;
    return std::isfinite(ReadMove(trial).Distance) && trial;
}

void TProcDrive::OnStarted(TByteReader body)
{
    const TMove move = ReadMove(body);
    FDirection = move.Direction;
    FTotalDistance = move.Distance;
    // FCurrent can change during the move as estimates come back. Adding the distance covered to
    // this fixed start keeps it from being counted twice.
    FStart = FCurrent;
    emit Progress(0);
}

void TProcDrive::OnData(TProcessOp op, TByteReader body)
{
    if (op == TProcessOp::Progress || op == TProcessOp::Data)
        ReportProgress(ReadMove(body).Distance);
}

void TProcDrive::OnFinished(TByteReader body)
{
    // The next request, such as the Y move below, then carries run id 0 instead of the ended one.
    ForgetRunId();
    ReportProgress(ReadMove(body).Distance);
    emit Progress(100);
    if (const std::optional<double> y = std::exchange(FPendingY, std::nullopt))
        MoveToY(*y);
}

void TProcDrive::ReportProgress(double remaining)
{
    if (IsAutomatic())
        return;
    // With a total of 200 and 50 remaining, 150 is done: 75 percent, and a LargerX move from x =
    // 10 is estimated at 160.
    const double done = FTotalDistance - remaining;
    emit Progress(TruncToIndex(done / FTotalDistance * 100, 0, 100));
    if (IsVertical() || !FContext.Link.IsMaster())
        return;

    // The drives have no encoders: the master tells the instrument where the steps have led.
    TDPoint estimated = FCurrent;
    if (FDirection == TDriveDirection::LargerX || FDirection == TDriveDirection::SmallerX)
        estimated.x = FStart.x + (FDirection == TDriveDirection::LargerX ? done : -done);
    else if (FDirection == TDriveDirection::LargerY || FDirection == TDriveDirection::SmallerY)
        estimated.y = FStart.y + (FDirection == TDriveDirection::LargerY ? done : -done);
    SendPositions(FPositions, estimated);
}

void TProcDrive::SendPositions(std::span<const TDPoint> stored, TDPoint current)
{
    FContext.Link.SendBlock(TBlockKey::Positions, TByteWriter().WriteArray(stored).Write<TDPoint>(current).Bytes());
}

void TProcDrive::OnPositions(QByteArrayView block)
{
    std::vector positions = TByteReader(block).ReadArray<TDPoint>(block.size() / sizeof(TDPoint));
    // NaN or infinity in either coordinate leaves the sum non-finite, and one such point rejects
    // the whole block.
    if (positions.empty() || !std::ranges::all_of(positions, [](TDPoint p) { return std::isfinite(p.x + p.y); }))
        return;
    FCurrent = positions.back();
    positions.pop_back();
    FPositions = std::move(positions);
    emit PositionsChanged();
}

bool TProcDrive::IsAt(TDPoint position) const
{
    return std::abs(position.x - FCurrent.x) < SamePlace && std::abs(position.y - FCurrent.y) < SamePlace;
}

int TProcDrive::FindPathIndex() const
{
    const auto found = std::ranges::find_if(FPositions, [this](TDPoint position) { return IsAt(position); });
    return found == FPositions.end() ? -1 : static_cast<int>(found - FPositions.begin());
}

void TProcDrive::StepPath(bool forward)
{
    const int count = static_cast<int>(FPositions.size());
    const int here = FindPathIndex();
    // Off the path with three stored positions, forward gives 0 and backward 3 - 1 = 2. Past
    // either end, or with none stored, the index is out of range and nothing moves.
    const int next = forward ? here + 1 : (here < 0 ? count : here) - 1;
    if (next < 0 || next >= count)
        return;

    const TDPoint target = FPositions[next];
    const double dx = target.x - FCurrent.x;
    // A distance of 0 would count as an automatic move, so an equal x goes straight to Y.
    if (dx == 0)
        MoveToY(target.y);
    else if (Move(dx > 0 ? TDriveDirection::LargerX : TDriveDirection::SmallerX, std::abs(dx)))
        FPendingY = target.y;
}

void TProcDrive::MoveToY(double y)
{
    if (const double dy = y - FCurrent.y; dy != 0)
        Move(dy > 0 ? TDriveDirection::LargerY : TDriveDirection::SmallerY, std::abs(dy));
}

} // namespace zr::afmclient
