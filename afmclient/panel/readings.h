#pragma once

#include "afmclient/processes/client.h"
#include "platform/system/numbers.h"

#include <array>

namespace zr::afmclient {

/// One of the three readings that the gauges and the status bar show.
struct TIndicator {
    TReading Reading;
    double TStateBlock::*Value;
    TColor Color;

    /// How much of its range the reading fills. That is the present mode's range for the load, and the static
    /// mode's for the others.
    double Share(const TAfmDoc& doc) const
    {
        const int mode = Reading == TReading::Load ? doc.Mode() : StaticMode;
        return ShareOf(doc.State().*Value, doc.ReadingRange(Reading, mode));
    }

    /// The share in percent; for the load, its percentage of the stored load.
    QString Text(const TAfmClient& client) const
    {
        const double percent = Reading == TReading::Load ? client.Loads.GetSetPointPercent() : 100 * Share(client.Doc);
        return QString::number(TruncToInt(percent)) + '%';
    }
};

inline constexpr std::array Indicators{
    TIndicator{TReading::ZExtension, &TStateBlock::ZExtension, clNavy},
    TIndicator{TReading::Load, &TStateBlock::Load, TColor(0x00AA00u)},
    TIndicator{TReading::Torsion, &TStateBlock::Torsion, clTeal},
};

inline constexpr TColor IndicatorBackground{0xFFFFE1u};

/// Calls `show` now, and whenever an indicator may read differently.
template <class Show>
void ObserveIndicators(const TAfmClient& client, const QObject* context, Show show)
{
    QObject::connect(&client.Doc, &TAfmDoc::StateChanged, context, show);
    QObject::connect(&client.Loads, &TModeLoads::StoredLoadChanged, context, show);
    client.Doc.ObserveLimits(context, show);
}

} // namespace zr::afmclient
