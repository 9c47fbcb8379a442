/*
 * Declares the palette's settings as a plain struct, a pair of functions that load and save them,
 * and a form page that edits a caller's struct in place and signals when it has done so.
 */
#pragma once

#include "palette/core/marker_drag.h"
#include "platform/widgets/form.h"

#include <QButtonGroup>

class QGroupBox;
class QLabel;

namespace zr {
class TGQEdit;
}

namespace zr::palette {

// LoadPreferences and ApplyPreferences fill this by position, so the members must keep their
// order.
struct TPalettePreferences {
    static constexpr int HighestPercent = 80;

    TMarkersCross TypeMarkersCross = TMarkersCross::FreeMove;
    /// The boundaries level, in percent of the histogram's highest bar.
    int AdjustMarkersPercent = 1;
};

TPalettePreferences LoadPreferences();
void SavePreferences(const TPalettePreferences& preferences);

class TFPalettePreferences final : public TForm {
    Q_OBJECT

public:
    explicit TFPalettePreferences(TPalettePreferences& preferences);

    void Localize();

signals:
    void Applied();

private:
    void HandleEvent(int event, void* a, void* b) override;
    void ShowPreferences();
    void ApplyPreferences();

    // Belongs to the caller and must outlive the page.
    TPalettePreferences& FPreferences;
    QLabel* Label1;
    TGQEdit* EDAdjustMarkersPercent;
    QGroupBox* RGTypeMarkersCross;
    /// Their ids are the values of `TMarkersCross`.
    QButtonGroup FCrossButtons;
};

} // namespace zr::palette
