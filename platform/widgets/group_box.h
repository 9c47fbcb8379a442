#pragma once

#include <QGroupBox>

namespace zr {

/// The stock group box, so that every group in the program looks the same.
using TGQGroupBox = QGroupBox;

} // namespace zr
