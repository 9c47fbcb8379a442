#pragma once

#include "afmclient/parameters/document.h"

#include <array>
#include <optional>

namespace zr::afmclient {

/// What the client remembers for each probe mode: the set point, and the load that counts as 100 %.
/// On a change of mode the master sends the set point that the new mode last had; for a mode whose set point
/// has not been heard on this connection it sends nothing, and the instrument keeps its own.
class TModeLoads : public QObject {
    Q_OBJECT

public:
    TModeLoads(TAfmBridge& link, TAfmDoc& doc);

    /// 100 (load - minimum) / (stored load - minimum), held within 0 to 100; 100 where that has no span.
    double GetSetPointPercent() const;

    /// Makes the present load the stored one, here and in the instrument.
    void StorePresentLoad();

signals:
    void StoredLoadChanged();

private:
    void SetStoredLoad(double load);
    void ResetStoredLoads();
    void RestoreSetPoint();

    TAfmBridge& FLink;
    TAfmDoc& FDoc;
    std::array<double, ModeCount> FStoredLoads{};
    std::array<std::optional<double>, ModeCount> FSetPoints{};
};

} // namespace zr::afmclient
