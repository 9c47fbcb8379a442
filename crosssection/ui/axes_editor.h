#pragma once

#include "crosssection/core/settings.h"
#include "crosssection/ui/page_controls.h"

class QCheckBox;

namespace zr {
class TGQEdit;
}

namespace zr::crosssection {

class TFCrossSection;

/// The group "AXES" of the properties page: the legend, and range and grid of each axis.
class TAxesEditor : public QObject {
public:
    explicit TAxesEditor(TCaptions& captions);

    QGroupBox* Group() const { return GBAxes; }
    /// Works on `window` from now on; null disables the group. An automatic axis takes the range that it has now as
    /// its setting, so that it stays in place when "Auto" is switched off.
    void ShowWindow(TFCrossSection* window);

private:
    struct TAxisRow {
        TGQEdit* Min;
        TGQEdit* Max;
        QCheckBox* Grid;
        QCheckBox* AutoScale;
    };

    void Apply();

    TFCrossSection* FWindow = nullptr;
    QGroupBox* GBAxes;
    QCheckBox* CBShowLegend;
    std::array<TAxisRow, AxisCount> FRows{};
};

} // namespace zr::crosssection
