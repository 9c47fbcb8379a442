/*
 * Declares a form that keeps each control beside a pointer to the settings member it edits, so
 * that showing and applying are plain loops over the two lists.
 */
#pragma once

#include "crosssection/core/settings.h"
#include "crosssection/ui/page_controls.h"
#include "platform/widgets/form.h"

class QCheckBox;

namespace zr {
class TGQColorButton;
}

namespace zr::crosssection {

/// The preferences page: the info lines and colours of new profile windows.
class TFCSPreferences : public TForm {
public:
    explicit TFCSPreferences(TCSDefaults& defaults);

    void Localize() { FCaptions.Localize(); }

protected:
    void HandleEvent(int event, void* a, void* b) override;

private:
    void ShowSettings();
    void ApplySettings();

    // Held by reference, so the defaults must outlive the page.
    TCSDefaults& FDefaults;
    TCaptions FCaptions;
    std::vector<std::pair<QCheckBox*, bool TCSProfileSettings::*>> FSwitches;
    std::vector<std::pair<TGQColorButton*, TColor TCSProfileSettings::*>> FColors;
};

} // namespace zr::crosssection
