#pragma once

#include "api/events.h"

namespace zr::crosssection {

/// Draws a table's left-axis column in red and its right-axis column in blue, each over the whole bitmap.
/// Leaves the record alone when it is done already or asks for another kind of field.
void DrawTableDataPreview(TFieldPreviewRecord& record);

} // namespace zr::crosssection
