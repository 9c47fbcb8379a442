/*
 * Holds the histogram's settings as plain members and lists them in two tables that pair a name
 * with a pointer to the member. Loops over these tables can load, save or edit the settings
 * without naming them, and such loops pass over a member that has no entry.
 */
#pragma once

#include "api/status.h"
#include "api/types.h"

namespace zr::histogram {

struct THistogramSettings {
    // Initial values have to lie within the limits in CountSettings, because loading clamps them
    // too.
    int HDNumberOfBars = 100;
    int AANumberOfBars = 90;
    // 90 sectors are 4 degrees wide each, so sector 22 is centred on 88 degrees.
    int AANumberOfSectors = 90;
    /// Where the tilt chart's axis ends.
    int VisibleDegrees = 90;

    TColor BackgroundColor = clWhite;
    TColor HDBarBorderColor = clTeal;
    TColor HDBarColor = clTeal;
    TColor HDBearingRatioColor = clBlue;
    TColor HDMarkerColor1{255, 127, 63};
    TColor HDMarkerColor2 = clLime;
    TColor TiltBarBorderColor = clTeal;
    TColor TiltBarColor = clTeal;
    TColor OrientationColor = clTeal;
    TColor OrientationBorderColor = clBlack;
    TColor GridColor = clGray;
};

// Name is what the value is stored under, so renaming it loses touch with values already saved.
// Both limits are inclusive.
struct TCountSetting {
    const char* Name;
    int THistogramSettings::*Member;
    int Min;
    int Max;
};

// The lower limits stay above 0, for which the angle calculation returns an empty result and the
// height texts find no bar.
inline constexpr TCountSetting CountSettings[] = {
    {"HDNumberOfBars", &THistogramSettings::HDNumberOfBars, 3, 500},
    {"AANumberOfBars", &THistogramSettings::AANumberOfBars, 3, 500},
    {"AANumberOfSectors", &THistogramSettings::AANumberOfSectors, 8, 360},
    {"VisibleDegrees", &THistogramSettings::VisibleDegrees, 5, 90},
};

// Caption is separate from Name, so its wording can change without affecting stored values.
struct TColorSetting {
    const char* Name;
    TColor THistogramSettings::*Member;
    const char* Caption;
};

// The order matters: FirstMarkerColor is an index into this table, and the entry for marker 2 has
// to follow that for marker 1 directly.
inline constexpr TColorSetting ColorSettings[] = {
    {"BackgroundColor", &THistogramSettings::BackgroundColor, "Background"},
    {"HDBarBorderColor", &THistogramSettings::HDBarBorderColor, "HD bar border"},
    {"HDBarColor", &THistogramSettings::HDBarColor, "HD bar"},
    {"HDBearingRatioColor", &THistogramSettings::HDBearingRatioColor, "HD bearing ratio"},
    {"HDMarkerColor1", &THistogramSettings::HDMarkerColor1, "HD marker 1"},
    {"HDMarkerColor2", &THistogramSettings::HDMarkerColor2, "HD marker 2"},
    {"TiltBarBorderColor", &THistogramSettings::TiltBarBorderColor, "Tilt bar border"},
    {"TiltBarColor", &THistogramSettings::TiltBarColor, "Tilt bar"},
    {"OrientationColor", &THistogramSettings::OrientationColor, "Orientation"},
    {"OrientationBorderColor", &THistogramSettings::OrientationBorderColor, "Orientation border"},
    {"GridColor", &THistogramSettings::GridColor, "Grid"},
};
/// The index in `ColorSettings` of marker M1's colour; that of M2 follows.
inline constexpr int FirstMarkerColor = 4;

THistogramSettings LoadDefaults(const QString& key);
TStatus SaveDefaults(const QString& key, const THistogramSettings& settings);

} // namespace zr::histogram
