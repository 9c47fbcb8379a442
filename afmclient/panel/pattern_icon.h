#pragma once

#include "afmclient/processes/scan_line.h"

#include <QIcon>

namespace zr::afmclient {

/// The first line as an arrow in its place and direction, and the following ones beside it.
QIcon PatternIcon(ScanPattern pattern);

} // namespace zr::afmclient
