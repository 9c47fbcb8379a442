#pragma once

#include "api/types.h"

#include <QtGlobal>

#include <compare>
#include <map>

namespace zr::simulator {

struct TParameterId {
    quint16 Group = 0;
    quint16 Id = 0;

    auto operator<=>(const TParameterId&) const = default;
};

/// The parameters that steer the simulation. The others are only stored and echoed.
namespace id {

inline constexpr TParameterId SetPoint{1, 4};

inline constexpr TParameterId Laser{2, 1};
inline constexpr TParameterId Mode{2, 4};
inline constexpr TParameterId Task{2, 5};
inline constexpr TParameterId Pattern{2, 6};
inline constexpr TParameterId IdlePerLine{2, 7};
inline constexpr TParameterId IdlePerPoint{2, 8};
inline constexpr TParameterId ScanBackward{2, 9};
inline constexpr TParameterId VariableLoad{2, 10};
inline constexpr TParameterId ScanStartLoad{2, 11};
inline constexpr TParameterId ScanEndLoad{2, 12};
inline constexpr TParameterId StartLift{2, 14};
inline constexpr TParameterId EndLift{2, 15};
inline constexpr TParameterId LayerStartLoad{2, 16};
inline constexpr TParameterId LayerEndLoad{2, 17};
inline constexpr TParameterId Layers{2, 18};
inline constexpr TParameterId IdlePerScan{2, 19};
inline constexpr TParameterId LineBackward{2, 21};
inline constexpr TParameterId TribometryBackward{2, 22};
inline constexpr TParameterId Cycles{2, 23};
inline constexpr TParameterId TribometryStartLoad{2, 24};
inline constexpr TParameterId TribometryEndLoad{2, 25};
inline constexpr TParameterId StoredLoad{2, 26};
inline constexpr TParameterId LayerBackward{2, 28};
inline constexpr TParameterId DistancePoints{2, 29};
inline constexpr TParameterId FrequencyPoints{2, 30};
inline constexpr TParameterId Withdraw{2, 32};
inline constexpr TParameterId DistanceStep{2, 33};

inline constexpr TParameterId Excitation{3, 2};
inline constexpr TParameterId Frequency{3, 5};
inline constexpr TParameterId Reduction{3, 8};
inline constexpr TParameterId SweepStart{3, 9};
inline constexpr TParameterId SweepStop{3, 10};
inline constexpr TParameterId SweepPoints{3, 13};
inline constexpr TParameterId SweepDelay{3, 18};

inline constexpr TParameterId DistanceXY{4, 1};
inline constexpr TParameterId DistanceZ{4, 2};
inline constexpr TParameterId SpeedXY{4, 3};
inline constexpr TParameterId SpeedZ{4, 4};

inline constexpr TParameterId PointsX{5, 1};
inline constexpr TParameterId PointsY{5, 2};
inline constexpr TParameterId Left{5, 3};
inline constexpr TParameterId Right{5, 4};
inline constexpr TParameterId Top{5, 5};
inline constexpr TParameterId Bottom{5, 6};
inline constexpr TParameterId LoadControlled{5, 11};
inline constexpr TParameterId CurvePoints{5, 13};
inline constexpr TParameterId CurveMeasurements{5, 14};
inline constexpr TParameterId SpringConstant{5, 20};
inline constexpr TParameterId LinePoints{5, 21};
inline constexpr TParameterId LineX1{5, 22};
inline constexpr TParameterId LineY1{5, 23};
inline constexpr TParameterId LineX2{5, 24};
inline constexpr TParameterId LineY2{5, 25};

} // namespace id

enum class TProbeMode { Static, Dynamic, Kelvin };

/// The scanner's range in X and in Y, in nm.
inline constexpr double ScannerRange = 20000;
/// The readings of the state block run from 0 to this. For the Z-extension the unit is nm.
inline constexpr double ReadingRange = 1000;
/// One step of the coarse drives, in µm.
inline constexpr double DriveStep = 0.125;

/// A limit that the instrument announces: kind 1 is an upper and 2 a lower one, and 3 and 4 are
/// the same limits counted in drive steps.
struct TAttribute {
    TParameterId Parameter;
    quint16 Kind = 0;
    double Value = 0;
};

std::vector<TAttribute> InstrumentAttributes();

/// The values of all parameters, which start as those of a good scan.
class TParameters {
public:
    TParameters();

    /// Stores the value, brought into the parameter's range; one that is no number changes nothing.
    /// False for a parameter that the instrument lacks.
    bool Set(TParameterId parameter, double value);

    double operator[](TParameterId parameter) const { return FValues.at(parameter); }
    int Int(TParameterId parameter) const { return static_cast<int>(FValues.at(parameter)); }
    bool IsOn(TParameterId parameter) const { return FValues.at(parameter) != 0; }
    TProbeMode Mode() const { return static_cast<TProbeMode>(Int(id::Mode)); }

    const std::map<TParameterId, double>& All() const { return FValues; }

private:
    std::map<TParameterId, double> FValues;
};

} // namespace zr::simulator
