/*
 * Keeps a stored load and a set point per probe mode, fed by what the document reports. Values
 * that arrive are filed under the mode the document holds at that moment. A report of the mode
 * leads to RestoreSetPoint, which either learns the set point or sends the remembered one.
 */
#include "afmclient/parameters/loads.h"

#include <algorithm>

namespace zr::afmclient {

TModeLoads::TModeLoads(TAfmBridge& link, TAfmDoc& doc) : FLink(link), FDoc(doc)
{
    // This comes before the StoredLoad observer: both may call back at once, and the reset to each
    // mode's maximum would otherwise overwrite a stored load that has already arrived.
    doc.ObserveLimits(this, [this] { ResetStoredLoads(); });
    doc.Observe(TDocCommon::StoredLoad, this, [this](double load) { SetStoredLoad(load); });
    doc.Observe(TDocFeedback::SetPoint, this, [this](double value) { FSetPoints[FDoc.Mode()] = value; });
    doc.Observe(TDocCommon::AfmMode, this, [this](double) { RestoreSetPoint(); });
    connect(&link, &TAfmBridge::ConnectionChanged, this, [this] { FSetPoints = {}; });
}

double TModeLoads::GetSetPointPercent() const
{
    const TRange range{FDoc.ReadingRange(TReading::Load).Min, FStoredLoads[FDoc.Mode()]};
    // With a minimum of 0 and a stored load of 200, a load of 50 gives 25.
    return range.Span() > 0 ? std::clamp(100 * ShareOf(FDoc.State().Load, range), 0.0, 100.0) : 100;
}

void TModeLoads::StorePresentLoad()
{
    SetStoredLoad(FDoc.State().Load);
    FDoc.SendDouble(TDocCommon::StoredLoad, FDoc.State().Load);
}

void TModeLoads::SetStoredLoad(double load)
{
    FStoredLoads[FDoc.Mode()] = load;
    emit StoredLoadChanged();
}

void TModeLoads::ResetStoredLoads()
{
    for (int mode = 0; mode < ModeCount; ++mode)
        FStoredLoads[mode] = FDoc.ReadingRange(TReading::Load, mode).Max;
    emit StoredLoadChanged();
}

void TModeLoads::RestoreSetPoint()
{
    // The first value list may bring the set point before the mode to which it belongs.
    if (FLink.InitialLoad())
        FSetPoints[FDoc.Mode()] = FDoc.Value(TDocFeedback::SetPoint);
    else if (const std::optional<double> setPoint = FSetPoints[FDoc.Mode()]; setPoint && FLink.IsMaster())
        FLink.SendValue(TDocFeedback::SetPoint, *setPoint);
}

} // namespace zr::afmclient
