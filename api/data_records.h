#pragma once

#include <cstdint>

namespace zr {

/// When a data set was measured: its property `DateTimeProperty`.
struct TZRDateTime {
    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    std::uint8_t Reserved = 0;
};

/// A data set's property `ExperimentInfoProperty`. The texts are windows-1251 and need not end in a zero.
struct TVekExperimentInfo {
    char UserName[50] = {};
    char CompoundName[50] = {};
    char Substrate[50] = {};
    char Subphase[50] = {};
    char Temperature[50] = {};
};

static_assert(sizeof(TZRDateTime) == 8 && sizeof(TVekExperimentInfo) == 250);

inline constexpr char DateTimeProperty[] = "DateTime";
inline constexpr char ExperimentInfoProperty[] = "VekExperimentInfo";

} // namespace zr
