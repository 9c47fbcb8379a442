#pragma once

#include "processing/filters/core/filter_task.h"

namespace zr::filters {

/// The estimate is the window's median: of an even number of values, the upper of the middle two.
TFilterAnswer MedianFilterCore(TFilterProgress& progress, const TFilterTask& task);

/// The impulse-noise filter. The estimate starts as the sample itself and is replaced by the mean of
/// the `ns` window values nearest to it, until it moves by less than 0.5; it is then rounded. A window cut by
/// the border to n values keeps ns where n > ns and averages n - 1 values where it does not, so that a lone
/// spike at a corner or an edge is removed as one further in is.
/// `maxIterations` limits those passes for each sample, unless it is 0.
TFilterAnswer PulseFilterCore(TFilterProgress& progress, const TFilterTask& task, int ns, int maxIterations = 0);

} // namespace zr::filters
