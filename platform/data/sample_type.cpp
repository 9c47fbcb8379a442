/*
 * Looks up a sample's size in a table indexed by type value.
 */
#include "platform/data/sample_type.h"

#include <iterator>

namespace zr {

int SampleSize(TDataType type)
{
    constexpr int sizes[] = {1, 1, 2, 2, 4, 4, 4, 8};
    return type < std::size(sizes) ? sizes[type] : 0;
}

} // namespace zr
