#pragma once

#include "api/data.h"

#include <vector>

namespace zr::bench {

/// The heights of the `size` by `size` benchmark surface, row by row:
/// round(30000 + 5x + 3y + 4000 sin(x/20) sin(y/20) + Gaussian noise of sigma 300).
std::vector<double> SurfaceHeights(int size);

/// Those heights, in nm, as a `dt4r` matrix of type "Topography" in a data set of its own.
IH<IZRDataField> SurfaceField(int size);

} // namespace zr::bench
