/*
 * Loads and stores the default options of a view under a settings key. Tables pair the name of an
 * entry with the member it belongs to, and reading and writing loop over the same tables, so a row
 * added there works both ways. Background colour and light switch are handled apart. Reading
 * starts from the built-in defaults and passes each as the fallback for its entry.
 */
#include "view2d/core/view_options.h"

#include "platform/system/reg.h"

#include <algorithm>

namespace zr::view2d {

namespace {

// The strings are the names in the settings: a changed one no longer finds the values saved under
// the old.
constexpr std::pair<const char*, bool TViewOptions::*> Flags[] = {
    {"UseBilinearInterpolation", &TViewOptions::UseBilinearInterpolation},
    {"ClosedCurve", &TViewOptions::ClosedCurve},
    {"MarkerLabels", &TViewOptions::MarkerLabels},
    {"LeftTopAxis", &TViewOptions::LeftTopAxis},
};

constexpr std::pair<const char*, std::uint16_t TView3DSettings::*> Angles[] = {
    {"LightPhi", &TView3DSettings::LightTilt},
    {"LightTeta", &TView3DSettings::LightOrientation},
};

constexpr char BkColorName[] = "BkColor";
constexpr char LightEnabledName[] = "LightEnabled";

} // namespace

TView3DSettings TopViewSettings()
{
    // Members not named here, such as those of the light, keep their own defaults.
    return {
        .CameraTilt = 90,
        .CameraOrientation = 270,
        .CameraDistance = 1,
        .PerspectiveProjection = false,
        .DrawAxis = false,
        .DrawLabels = false,
        .DrawBlockStyle = false,
    };
}

TViewOptions ReadDefaultSettings(const QString& key)
{
    const TReg reg;
    TViewOptions options;
    TView3DSettings& light = options.ViewSettings;
    for (const auto& [name, flag] : Flags)
        options.*flag = reg.ReadBool(key, name, options.*flag);
    for (const auto& [name, angle] : Angles)
        light.*angle = static_cast<std::uint16_t>(reg.ReadInt(key, name, light.*angle));
    options.BkColor = TColor(reg.ReadInt(key, BkColorName, static_cast<int>(options.BkColor.Value())));
    // Stored as a number, and any value but 0 means on.
    light.LightEnabled = reg.ReadInt(key, LightEnabledName, light.LightEnabled) != 0;
    return options;
}

TStatus WriteDefaultSettings(const QString& key, const TViewOptions& options)
{
    TReg reg;
    for (const auto& [name, flag] : Flags)
        reg.WriteBool(key, name, options.*flag);
    for (const auto& [name, angle] : Angles)
        reg.WriteInt(key, name, options.ViewSettings.*angle);
    reg.WriteInt(key, BkColorName, static_cast<int>(options.BkColor.Value()));
    reg.WriteInt(key, LightEnabledName, options.ViewSettings.LightEnabled);
    return reg.Flush();
}

int ReadSelectionLineWidth(const QString& key)
{
    // A stored 0 becomes 1 and 1000 becomes 255.
    return std::clamp(TReg().ReadInt(key, "SelectionLineWidth", 1), 1, 255);
}

} // namespace zr::view2d
