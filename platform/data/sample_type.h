#pragma once

#include "api/matrix_info.h"

#include <type_traits>

namespace zr {

/// The size of one stored sample in bytes; 0 for a value that is no sample type.
int SampleSize(TDataType type);

constexpr bool IsRealType(TDataType type)
{
    return type == dt4r || type == dt8r;
}

/// Calls `visit` with a zero of the C++ type that stands for `type`.
template <class Visitor>
decltype(auto) VisitSampleType(TDataType type, Visitor&& visit)
{
    switch (type) {
    case dt1s:
        return visit(std::int8_t{});
    case dt1us:
        return visit(std::uint8_t{});
    case dt2s:
        return visit(std::int16_t{});
    case dt2us:
        return visit(std::uint16_t{});
    case dt4s:
        return visit(std::int32_t{});
    case dt4us:
        return visit(std::uint32_t{});
    case dt4r:
        return visit(float{});
    default:
        return visit(double{});
    }
}

/// The sample type that the C++ type `T` stands for.
template <class T>
constexpr TDataType SampleTypeOf()
{
    if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) == 4 ? dt4r : dt8r;
    } else {
        static_assert(sizeof(T) <= 4);
        constexpr int signedType = sizeof(T) == 1 ? dt1s : sizeof(T) == 2 ? dt2s : dt4s;
        return static_cast<TDataType>(std::is_signed_v<T> ? signedType : signedType + 1);
    }
}

} // namespace zr
