#pragma once

#include "api/matrix_info.h"

#include <optional>
#include <span>
#include <vector>

namespace zr {

/// The bytes that the samples of such a matrix take; 0 when the header describes none.
std::size_t SampleBlockSize(const TSPMMatrixMinInfo& info);

/// The whole elements in a block, which must be aligned for `T`, as those of properties and vectors are.
template <class T>
std::span<T> SamplesAs(std::span<std::byte> block)
{
    return {reinterpret_cast<T*>(block.data()), block.size() / sizeof(T)};
}

template <class T>
std::span<const T> SamplesAs(std::span<const std::byte> block)
{
    return {reinterpret_cast<const T*>(block.data()), block.size() / sizeof(T)};
}

/// See `TPMatrixDataBase::ConvertZRMatrixData`. `target` has room for the samples in the type `to`.
bool ConvertSamples(TSPMMatrixMinInfo& info, std::span<const std::byte> source, TDataType to,
                    std::span<std::byte> target);

} // namespace zr
