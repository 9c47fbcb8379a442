/*
 * Gives each parameter id its caption, value type and value names, and fits numbers into such a
 * type. One constant table holds the parameters under one inspector heading, and Categories
 * strings the tables together in display order. FindParameter searches through Categories, so a
 * parameter is known only if its table is listed there. The type it finds is what ConvertValue
 * takes as its second argument. Nothing here changes at run time, so the spans and pointers handed
 * out stay valid.
 */
#include "afmclient/parameters/groups.h"

#include <algorithm>
#include <cmath>

namespace zr::afmclient {

namespace {

using enum TValueType;

// Rows stand in the inspector's order, not in that of the id numbers. A row that names no type is
// Real, as the tip voltage is. StoredLoad has a null caption and so stays out of the inspector,
// but it needs its row for FindParameter to know it.
constexpr TParameter Common[] = {
    {TDocCommon::Task, "Task", Word, cmTaskEnum},
    {TDocCommon::AfmMode, "AFM mode", Word, cmAfmModeEnum},
    {TDocCommon::Laser, "Laser", Bool},
    {TDocCommon::LaserTempStatic, "Laser temp static", Bool},
    {TDocCommon::CameraLight, "Camera light", Bool},
    {TDocCommon::XYCorrection, "XY correction", Bool},
    {TDocCommon::Pattern, "Pattern", Word},
    {TDocCommon::IdlePerScan, "Idle/sc, ms", Word},
    {TDocCommon::IdlePerLine, "Idle/ln, ms", Word},
    {TDocCommon::IdlePerPoint, "Idle/pt, us", Word},
    {TDocCommon::CutOff, "Cuf-off, %", Word},
    {TDocCommon::TipVoltage, "Tip voltage"},
    {TDocCommon::StoredLoad, nullptr},
};

constexpr TParameter ScanLine[] = {{TDocCommon::LineBackward, "Backward data", Bool}};

constexpr TParameter ScanMatrix[] = {
    {TDocCommon::ScanBackward, "Backward data", Bool},
    {TDocCommon::VariableLoad, "Variable load", Bool},
    {TDocCommon::ScanStartLoad, "Start load, %"},
    {TDocCommon::ScanEndLoad, "End load, %"},
};

constexpr TParameter TwoPass[] = {
    {TDocCommon::StartLift, "Start lift, nm"},
    {TDocCommon::EndLift, "End lift, nm"},
};

constexpr TParameter Multilayer[] = {
    {TDocCommon::LayerBackward, "Backward data", Bool},
    {TDocCommon::Layers, "Num layers", Word},
    {TDocCommon::LayerStartLoad, "Start load, %"},
    {TDocCommon::LayerEndLoad, "End load, %"},
};

// Both loads are Word here, unlike the Real loads of the matrix and multilayer tables:
// ConvertValue turns 12.7 into 12.
constexpr TParameter Tribometry[] = {
    {TDocCommon::TribBackward, "Backward data", Bool},
    {TDocCommon::TribCycles, "Cycles", Word},
    {TDocCommon::TribStartLoad, "Start load, %", Word},
    {TDocCommon::TribEndLoad, "End load, %", Word},
};

constexpr TParameter DynamicSpectroscopy[] = {
    {TDocCommon::AfdDistancePoints, "Number of distance points", Word},
    {TDocCommon::AfdFrequencyPoints, "Number of frequency points", Word},
    {TDocCommon::AfdType, "Type", Word, cmAfdTypeEnum},
    {TDocCommon::AfdDirection, "Direction", Word, cmAfdDirEnum},
    {TDocCommon::AfdDriveStep, "Drive step, nm"},
};

constexpr TParameter Feedback[] = {
    {TDocFeedback::Enabled, nullptr, Bool},
    {TDocFeedback::Delay, "Delay"},
    {TDocFeedback::ProportionalGain, "Proportional gain"},
    {TDocFeedback::SetPoint, "Set-point"},
    {TDocFeedback::P, "P"},
    {TDocFeedback::I, "I"},
    {TDocFeedback::D, "D"},
};

constexpr TParameter Drives[] = {
    {TDocDrive::SpeedXY, "Speed XY", Word, DriveDelayEnum},
    {TDocDrive::SpeedZ, "Speed Z", Word, DriveDelayEnum},
    {TDocDrive::DistanceXY, "Distance XY"},
    {TDocDrive::DistanceZ, "Distance Z"},
    {TDocDrive::ManualXY, "Manual XY", Bool},
    {TDocDrive::ManualZ, "Manual Z", Bool},
};

constexpr TParameter Generator[] = {
    {TDocGenerator::AutoMode, "Auto mode", Long, gnAutoModeEnum},
    {TDocGenerator::Amplitude, "Amplitude"},
    {TDocGenerator::Frequency, "Frequency"},
    {TDocGenerator::Kf, "Kf"},
    {TDocGenerator::Phase, "Phase"},
    {TDocGenerator::Reduct, "Reduct"},
    {TDocGenerator::LeftBound, "Left bound"},
    {TDocGenerator::RightBound, "Right bound"},
    {TDocGenerator::GainDeflection, "Gain deflection"},
    {TDocGenerator::GainTorsion, "Gain torsion"},
    {TDocGenerator::GainAmplitude, "Gain amplitude"},
};

// Whole numbers in the generator group are Long, in step with the 32 bits of TAfmDoc::SendInt. As
// a Word, a frequency of 70000 would wrap to 4464.
constexpr TParameter Sweep[] = {
    {TDocGenerator::SweepStart, "Frequency start", Long},
    {TDocGenerator::SweepStop, "Frequency stop", Long},
    {TDocGenerator::GraphStart, "Graph frequency start", Long},
    {TDocGenerator::GraphStop, "Graph frequency stop", Long},
    {TDocGenerator::SweepPoints, "Number of points", Long},
    {TDocGenerator::SweepDelay, "Delay per point", Long},
    {TDocGenerator::SweepInHardware, "HW", Bool},
};

constexpr TParameter Area[] = {
    {TDocArea::GraphLeft, "Graph left offset"},
    {TDocArea::GraphRight, "Graph right offset"},
    {TDocArea::GraphTop, "Graph top offset"},
    {TDocArea::GraphBottom, "Graph bottom offset"},
};

constexpr TParameter Point[] = {{TDocArea::PointX, "X"}, {TDocArea::PointY, "Y"}};

constexpr TParameter Line[] = {
    {TDocArea::LinePoints, "Number of points", Word},
    {TDocArea::LineX1, "Point1 X"},
    {TDocArea::LineY1, "Point1 Y"},
    {TDocArea::LineX2, "Point2 X"},
    {TDocArea::LineY2, "Point2 Y"},
};

constexpr TParameter Matrix[] = {
    {TDocArea::PointsX, "Number of points X", Word},
    {TDocArea::PointsY, "Number of points Y", Word},
    {TDocArea::Left, "Left offset"},
    {TDocArea::Right, "Right offset"},
    {TDocArea::Top, "Top offset"},
    {TDocArea::Bottom, "Bottom offset"},
};

// The controlled parameter is 0 for distance and 1 for load; TProcFvsD::StartFrom reads it as a
// plain on or off, so the order of its names matters.
constexpr TParameter ForceCurve[] = {
    {TDocArea::ControlledParameter, "Controlled parameter", Word, fvsdCtrlParamEnum},
    {TDocArea::CurvePoints, "Number of points", Word},
    {TDocArea::CurveMeasurement, "Measurement", Word},
    {TDocArea::CurveTop, "Top, nm"},
    {TDocArea::CurveBottom, "Bottom, nm"},
    {TDocArea::TopLoad, "Top load, %"},
    {TDocArea::BottomLoad, "Bottom load, %"},
    {TDocArea::SpringConstant, "Spring constant"},
    {TDocArea::Absolute, "Absolute", Bool},
    {TDocArea::Coupled, "Coupled", Bool},
};

// The order carries meaning: a row marked true belongs to the nearest row above it marked false,
// so the frequency sweep stands under Generator and the force curve under Area. Moving a row can
// change its parent.
constexpr TCategory Categories[] = {
    {"Common", false, Common},
    {"Scan line options", true, ScanLine},
    {"Scan matrix options", true, ScanMatrix},
    {"Two-pass scanning options", true, TwoPass},
    {"Multilayer scanning options", true, Multilayer},
    {"Trimbometry options", true, Tribometry},
    {"Dynamic force spectroscopy options", true, DynamicSpectroscopy},
    {"Feedback", false, Feedback},
    {"Drives", false, Drives},
    {"Generator", false, Generator},
    {"Frequency sweep", true, Sweep},
    {"Area", false, Area},
    {"Point", true, Point},
    {"Line", true, Line},
    {"Matrix", true, Matrix},
    {"Force vs Distance", true, ForceCurve},
};

} // namespace

std::span<const TCategory> ParameterCategories()
{
    return Categories;
}

const TParameter* FindParameter(TParameterId id)
{
    for (const TCategory& category : Categories) {
        // Captions repeat between tables, "Backward data" for one, so only the id identifies a
        // parameter. The ids of TDocLimits are in no table and end in null.
        const auto found = std::ranges::find(category.Parameters, id, &TParameter::Id);
        if (found != category.Parameters.end())
            return &*found;
    }
    return nullptr;
}

double ConvertValue(double value, TValueType type)
{
    if (type == Real)
        return value;
    // Tested before any cutting, so that 0.3 becomes 1 and not 0.
    if (type == Bool)
        return value != 0;
    const double modulus = type == Word ? 0x1p16 : 0x1p32;
    // The remainder is taken in floating point, because casting a double that is out of an
    // integer's range is undefined. It keeps the sign of the value: 70000 as a Word leaves 4464,
    // and -1 leaves -1.
    const double rest = std::fmod(std::trunc(value), modulus);
    // A negative remainder moves up by one modulus, so -1 becomes 65535. The call to abs turns the
    // negative zero that -0.5 or -65536 leaves into a plain 0.
    return rest < 0 ? rest + modulus : std::abs(rest);
}

} // namespace zr::afmclient
