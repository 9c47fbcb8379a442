#pragma once

#include "api/data.h"
#include "platform/data/mean_pyramid.h"

namespace zr::view2d {

/// A level of `pyramid`, which holds the means of `field`, as a matrix field of its own in a data set of its own:
/// the same extents and heights at a `2^level`-th of the samples each way. It is coloured by `field`'s palette.
IH<IZRDataField> MakeLevelField(IZRDataField& field, TMeanPyramid& pyramid, int level);

} // namespace zr::view2d
