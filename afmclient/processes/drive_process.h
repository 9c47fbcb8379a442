#pragma once

#include "afmclient/processes/process.h"

namespace zr::afmclient {

enum class TDriveDirection : qint16 {
    None = 0,
    Approach = -1,
    Retract = 1,
    LargerX = -2,
    SmallerX = 2,
    LargerY = 3,
    SmallerY = -3,
};

/// The coarse drives, with the sample's present and stored positions. All lengths are in µm.
class TProcDrive final : public TProcess {
    Q_OBJECT

public:
    explicit TProcDrive(const TProcessContext& context);

    /// Without a distance the drive runs until it is stopped, or arrives. False while another move runs.
    bool Move(TDriveDirection direction, double distance);
    void Stop() override;

    /// These describe the running move, or the last one.
    TDriveDirection Direction() const { return FDirection; }
    bool IsVertical() const
    {
        return FDirection == TDriveDirection::Approach || FDirection == TDriveDirection::Retract;
    }
    bool IsAutomatic() const { return FTotalDistance <= 0; }

    TDPoint Current() const { return FCurrent; }
    const std::vector<TDPoint>& Positions() const { return FPositions; }
    /// Neither changes here until the instrument reports them back.
    void SendPositions(std::span<const TDPoint> stored, TDPoint current);

    /// Whether `position` lies within 0.01 of the current one in x and y.
    bool IsAt(TDPoint position) const;
    /// The first stored position of which that is true, or -1.
    int FindPathIndex() const;
    /// Moves to the next or the previous stored position, in X and then in Y. From elsewhere that is the first
    /// or the last one.
    void StepPath(bool forward);

signals:
    /// 0 at the start of a move, 100 at its end.
    void Progress(int percent);
    void PositionsChanged();

private:
    bool Accepts(const TByteReader& body) const override;
    void OnStarted(TByteReader body) override;
    void OnData(TProcessOp op, TByteReader body) override;
    void OnFinished(TByteReader body) override;
    void OnAbandoned(TRunEnd) override { FPendingY.reset(); }

    void OnPositions(QByteArrayView block);
    void ReportProgress(double remaining);
    void MoveToY(double y);

    TDriveDirection FDirection = TDriveDirection::None;
    double FTotalDistance = 0;
    TDPoint FStart;
    TDPoint FCurrent;
    std::vector<TDPoint> FPositions;
    /// Where a path step goes once its move in X has ended.
    std::optional<double> FPendingY;
};

} // namespace zr::afmclient
