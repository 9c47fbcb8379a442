/*
 * Loads and stores settings by walking CountSettings and ColorSettings, so a new entry there needs
 * no change here. Members keep their initial values as fallbacks for the reads.
 */
#include "analysis/histogram/core/histogram_settings.h"

#include "platform/system/reg.h"

namespace zr::histogram {

THistogramSettings LoadDefaults(const QString& key)
{
    const TReg stored;
    THistogramSettings settings;
    // The limits are applied on loading, to the fallback as well; SaveDefaults writes the counts
    // as they are.
    for (const auto& [name, member, min, max] : CountSettings)
        settings.*member = std::clamp(stored.ReadInt(key, name, settings.*member), min, max);
    for (const auto& [name, member, caption] : ColorSettings)
        settings.*member = TColor(stored.ReadInt(key, name, static_cast<int>((settings.*member).Value())));
    return settings;
}

TStatus SaveDefaults(const QString& key, const THistogramSettings& settings)
{
    TReg stored;
    for (const TCountSetting& count : CountSettings)
        stored.WriteInt(key, count.Name, settings.*count.Member);
    for (const TColorSetting& color : ColorSettings)
        stored.WriteInt(key, color.Name, static_cast<int>((settings.*color.Member).Value()));
    return stored.Flush();
}

} // namespace zr::histogram
