#pragma once

#include "api/types.h"

#include <QString>

#include <array>

namespace zr::crosssection {

inline constexpr int MaxFilterPoints = 10;

struct TCSLineSettings {
    bool ShowMiddleLine = false;
    bool Normalize = false;
    bool EliminateTilt = false;
    bool EliminateParabolic = false;
    TColor Color = clRed;
    int Thickness = 1;
    /// 0 for straight lines, 1 to 3 for a spline of order 3 to 5.
    std::uint8_t Spline = 0;
    /// The number of a `TPointMarker`.
    std::uint8_t LinePoints = 0;
    bool Derivative = false;
    /// The samples on each side that the Gaussian filter takes in.
    int Filter = 0;
    /// `LeftAxisIndex` or `RightAxisIndex`.
    std::uint8_t Axis = 0;
};

struct TCSProfileSettings {
    bool IL_AbsoluteValues = true;
    bool IL_DiffBetweenMarkers = true;
    bool IL_DiffBetween2Lines = true;
    /// The info lines use the units of the chart instead of those of the source.
    bool IL_AutoScaleInfoValue = true;
    TColor BackgroundColor = clWhite;
    TColor WorkAreaColor = clWhite;
    /// Of the plot area outside the markers.
    TColor InsignificantAreaColor{255, 251, 240};
    TColor AxisColor = clBlack;
};

struct TCSAxisSettings {
    bool ShowGrid = false;
    bool AutoScale = true;
    double Min = 0;
    double Max = 0;
};

enum TAxisIndex : std::uint8_t { LeftAxisIndex, RightAxisIndex, BottomAxisIndex, AxisCount };

struct TCSGraphSettings {
    bool ShowLegend = false;
    std::array<TCSAxisSettings, AxisCount> Axes;
};

/// What every new window and line copies. `key` is the module's key for `TReg`.
struct TCSDefaults {
    TCSLineSettings Line;
    TCSProfileSettings Profile;
    TCSGraphSettings Graph;

    void LoadDefaults(const QString& key);
    /// Leaves out the line's `Derivative` and `Axis` and the ranges of the axes.
    void Store(const QString& key) const;
    void StoreProfile(const QString& key) const;
};

} // namespace zr::crosssection
