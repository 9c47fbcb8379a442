#pragma once

#include "afmclient/dynamic/sweep_chart.h"

namespace zr::afmclient {

/// Asks for a file, and writes the chart into it as a picture or as a text table.
void SaveSweep(TSweepChart& chart);

/// Opens the sweep as a new data set, and shows that in a profile window.
void OpenSweep(const TSweepChart& chart);

} // namespace zr::afmclient
