#pragma once

#include "api/matrix_info.h"
#include "api/types.h"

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

/// What `ConvertSamples` makes of a whole block, worked out from the whole block once, so that any run of its
/// samples can then be converted alone: each sample becomes what it becomes in the whole block.
class TSampleConversion {
public:
    TSampleConversion(const TSPMMatrixMinInfo& info, std::span<const std::byte> source, TDataType to);

    /// Whether the block converts at all.
    explicit operator bool() const { return FConverts; }
    /// The header of the converted block; the block's own where it does not convert.
    const TSPMMatrixMinInfo& Info() const { return FInfo; }
    /// Converts the samples of the block `source` from `first` on, as many as `target` has room for in the type
    /// `to`. Nothing where the block does not convert.
    void Convert(std::span<const std::byte> source, std::size_t first, std::span<std::byte> target) const;
    /// The lowest and the highest sample of a conversion to integers, converted; 0 to 0 where it does not convert.
    TRange ConvertedRange() const;

private:
    /// The type converted from.
    TDataType FFrom;
    TSPMMatrixMinInfo FInfo;
    bool FConverts = false;
    /// The finite samples' range, which the others are held in, and what to take from whole samples that lie
    /// within the integers' limits, or else the axis that they are read on.
    TRange FRange;
    std::optional<double> FShift;
    TSPMAxisInfo FFromAxis;
};

} // namespace zr
