#pragma once

#include "afmclient/panel/controls.h"
#include "afmclient/parameters/document.h"
#include "platform/system/numbers.h"

#include <QCheckBox>

// Ties a control to a parameter: a user's change is sent at once, and a reported value is shown without being sent
// back, starting with the present one. Each answers its control. For anything else use `TAfmDoc::Observe`.

namespace zr::afmclient {

TGQEdit* Bind(TAfmDoc& doc, TParameterId parameter, TGQEdit* edit);
QCheckBox* Bind(TAfmDoc& doc, TParameterId parameter, QCheckBox* box);
/// By the item's index; a value outside the list selects nothing.
QComboBox* Bind(TAfmDoc& doc, TParameterId parameter, QComboBox* box);
/// The edit follows the slider, and an entry moves it.
TSliderColumn Bind(TAfmDoc& doc, TParameterId parameter, TSliderColumn column);

struct TChoice {
    const char* Name;
    const char* Caption;
    /// What a click sends.
    double Value;
};

/// Radio buttons in `layout`. A reported value turns on the one at `indexOf(value)`, or none outside the list.
QGroupBox* NewChoiceGroup(TAfmDoc& doc, TParameterId parameter, const QString& title, QBoxLayout* layout,
                          std::span<const TChoice> choices, int (*indexOf)(double) = TruncToInt);

/// Shows a value of the instrument, also one beyond the limits that hold for the user's entries.
void ShowReported(TGQEdit& edit, double value);

} // namespace zr::afmclient
