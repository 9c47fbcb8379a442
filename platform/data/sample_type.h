#pragma once

#include "api/matrix_info.h"

namespace zr {

/// The size of one stored sample in bytes; 0 for a value that is no sample type.
int SampleSize(TDataType type);

} // namespace zr
