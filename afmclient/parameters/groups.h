#pragma once

#include "afmclient/link/wire.h"

#include <span>

// The vocabulary that the client and the control module share: five groups of parameters, and one of limits only.

namespace zr::afmclient {

struct TDocFeedback {
    static constexpr TParameterId Enabled{1, 1}, Delay{1, 2}, ProportionalGain{1, 3}, SetPoint{1, 4};
    static constexpr TParameterId P{1, 5}, I{1, 6}, D{1, 7};
};

struct TDocCommon {
    static constexpr TParameterId Laser{2, 1}, CameraLight{2, 2}, LaserTempStatic{2, 13}, TipVoltage{2, 3};
    static constexpr TParameterId AfmMode{2, 4}, Task{2, 5}, Pattern{2, 6}, StoredLoad{2, 26}, XYCorrection{2, 27};
    static constexpr TParameterId IdlePerScan{2, 19}, IdlePerLine{2, 7}, IdlePerPoint{2, 8}, CutOff{2, 20};
    static constexpr TParameterId ScanBackward{2, 9}, VariableLoad{2, 10}, ScanStartLoad{2, 11}, ScanEndLoad{2, 12};
    static constexpr TParameterId StartLift{2, 14}, EndLift{2, 15};
    static constexpr TParameterId LayerBackward{2, 28}, Layers{2, 18}, LayerStartLoad{2, 16}, LayerEndLoad{2, 17};
    static constexpr TParameterId LineBackward{2, 21};
    static constexpr TParameterId TribBackward{2, 22}, TribCycles{2, 23}, TribStartLoad{2, 24}, TribEndLoad{2, 25};
    static constexpr TParameterId AfdDistancePoints{2, 29}, AfdFrequencyPoints{2, 30};
    static constexpr TParameterId AfdType{2, 31}, AfdDirection{2, 32}, AfdDriveStep{2, 33};
};

struct TDocGenerator {
    static constexpr TParameterId Amplitude{3, 2}, LeftBound{3, 3}, RightBound{3, 4}, Frequency{3, 5}, Phase{3, 6};
    static constexpr TParameterId AutoMode{3, 7}, Reduct{3, 8}, Kf{3, 17};
    static constexpr TParameterId GainDeflection{3, 14}, GainTorsion{3, 15}, GainAmplitude{3, 16};
    static constexpr TParameterId SweepStart{3, 9}, SweepStop{3, 10}, GraphStart{3, 11}, GraphStop{3, 12};
    static constexpr TParameterId SweepPoints{3, 13}, SweepDelay{3, 18}, SweepInHardware{3, 19};
};

struct TDocDrive {
    static constexpr TParameterId DistanceXY{4, 1}, SpeedXY{4, 3}, ManualXY{4, 5};
    static constexpr TParameterId DistanceZ{4, 2}, SpeedZ{4, 4}, ManualZ{4, 6};
};

struct TDocArea {
    static constexpr TParameterId PointsX{5, 1}, PointsY{5, 2}, Left{5, 3}, Right{5, 4}, Top{5, 5}, Bottom{5, 6};
    static constexpr TParameterId GraphLeft{5, 7}, GraphRight{5, 8}, GraphTop{5, 9}, GraphBottom{5, 10};
    static constexpr TParameterId ControlledParameter{5, 11}, Absolute{5, 12}, Coupled{5, 15};
    static constexpr TParameterId CurvePoints{5, 13}, CurveMeasurement{5, 14}, SpringConstant{5, 20};
    static constexpr TParameterId CurveTop{5, 16}, CurveBottom{5, 17}, TopLoad{5, 18}, BottomLoad{5, 19};
    static constexpr TParameterId LinePoints{5, 21}, LineX1{5, 22}, LineY1{5, 23}, LineX2{5, 24}, LineY2{5, 25};
    static constexpr TParameterId PointX{5, 26}, PointY{5, 27};
};

/// Its ids 0 to 11 are the ranges of four readings in each of the three modes.
struct TDocLimits {
    static constexpr quint16 Group = 7;
    static constexpr TParameterId ScannerX{Group, 12}, ScannerY{Group, 13};
};

using TValueNames = std::span<const char* const>;

inline constexpr const char* cmAfmModeEnum[] = {"STATIC", "DYNAMIC", "KELVIN"};
inline constexpr const char* cmTaskEnum[] = {
    "Scanning matrix",       "Two-pass scanning",          "Multilayer scanning",
    "Spectroscopy in point", "Dynamic force spectroscopy", "Scanning line",
    "Tribometry line",
};
inline constexpr const char* cmAfdTypeEnum[] = {"Piezotube controlling", "Drive controlling"};
inline constexpr const char* cmAfdDirEnum[] = {"Approach", "Withdraw"};
inline constexpr const char* gnAutoModeEnum[] = {"Auto phase", "Auto frequency", "Tuning fork"};
inline constexpr const char* DriveDelayEnum[] = {"1.36 ms", "2.72 ms", "5.44 ms", "10.88 ms"};
inline constexpr const char* fvsdCtrlParamEnum[] = {"Distance", "Load"};

/// `Word` and `Long` are unsigned, of 16 and 32 bits.
enum class TValueType { Bool, Word, Long, Real };

struct TParameter {
    TParameterId Id;
    /// Null for a parameter that the inspector leaves out.
    const char* Caption;
    TValueType Type = TValueType::Real;
    /// Of an enumeration's values.
    TValueNames Names = {};
};

/// A run of parameters under one heading of the inspector.
struct TCategory {
    const char* Caption;
    /// Whether it stands under the group before it.
    bool IsSubCategory;
    std::span<const TParameter> Parameters;
};

/// All parameters, in the inspector's order.
std::span<const TCategory> ParameterCategories();

/// Null for an id that no group has.
const TParameter* FindParameter(TParameterId id);

/// The finite `value` as that type holds it: 0 or 1, or cut towards zero and wrapped into its width.
double ConvertValue(double value, TValueType type);

} // namespace zr::afmclient
