#pragma once

#include "api/status.h"
#include "api/view3d.h"

namespace zr::view2d {

/// The surface from straight above, without perspective, axes or texts, so that it covers the image exactly.
TView3DSettings TopViewSettings();

/// How a view shows its matrix, with the built-in defaults.
struct TViewOptions {
    bool UseBilinearInterpolation = true;
    bool ClosedCurve = false;
    bool MarkerLabels = true;
    /// The X axis stands above the image, and rows count from the top.
    bool LeftTopAxis = false;
    TColor BkColor = clWhite;
    TView3DSettings ViewSettings = TopViewSettings();
};

/// The user's defaults under the settings key `key`.
TViewOptions ReadDefaultSettings(const QString& key);
TStatus WriteDefaultSettings(const QString& key, const TViewOptions& options);

/// In pixels. No page sets it.
int ReadSelectionLineWidth(const QString& key);

} // namespace zr::view2d
