#pragma once

#include <cstddef>
#include <cstdint>

namespace zr {

/// The type of a matrix's stored samples: bytes, then signed, unsigned or real.
enum TDataType : std::uint8_t { dt1s, dt1us, dt2s, dt2us, dt4s, dt4us, dt4r, dt8r };

/// One axis of a matrix. The texts are windows-1251 and need not end in a zero.
struct TSPMAxisInfo {
    char Name[50] = {};
    char Unit[10] = {};
    float Scale = 1;
    float StartPoint = 0;
    float Deskew = 0;
};

/// The header of a matrix field, stored as it stands in the property `MatrixInfoProperty`.
struct TSPMMatrixMinInfo {
    std::uint16_t Nx = 0;
    std::uint16_t Ny = 0;
    TSPMAxisInfo X;
    TSPMAxisInfo Y;
    TSPMAxisInfo Z;
    TDataType DataType = dt4r;
    std::uint8_t Reserved[3] = {};
};

static_assert(sizeof(TSPMAxisInfo) == 72);
static_assert(sizeof(TSPMMatrixMinInfo) == 224 && offsetof(TSPMMatrixMinInfo, DataType) == 220);

inline constexpr char MatrixInfoProperty[] = "SPMMatrixMinInfo";

/// The value, in the axis's unit, of a column, a row or (on the Z axis) a stored sample.
constexpr double AxisIndexToValue(const TSPMAxisInfo& axis, double index)
{
    return (index + axis.Deskew) * axis.Scale + axis.StartPoint;
}

/// The inverse of `AxisIndexToValue`; 0 on an axis without a scale.
constexpr double AxisValueToIndex(const TSPMAxisInfo& axis, double value)
{
    return axis.Scale == 0 ? 0 : (value - axis.StartPoint) / axis.Scale - axis.Deskew;
}

} // namespace zr
