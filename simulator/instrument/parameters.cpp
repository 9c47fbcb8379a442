/*
 * Keeps one table of the instrument's parameters, with a default, a range and a whole-number flag
 * for each. A new parameter set is filled from the defaults, a value being set is fitted to its
 * entry, and a few of the ranges are announced to clients as attributes. One new entry in the
 * table is therefore enough for a parameter to be stored and checked, but not for its limits to be
 * announced.
 */
#include "simulator/instrument/parameters.h"

#include "simulator/instrument/cantilever.h"

#include <cmath>

namespace zr::simulator {

namespace {

// A parameter must be listed once: the search finds its first entry, while the constructor would
// keep the default of its last.
struct TDefinition {
    TParameterId Parameter;
    // Stored without clamping, so it has to lie within the limits by itself.
    double Default;
    // Both limits are themselves allowed values.
    double Min;
    double Max;
    // Entries that leave this out lose the fraction of any value set. Their limits are whole
    // numbers too, so clamping cannot bring a fraction back.
    bool Whole = true;
};

// Stands in the place of Whole in the table, so that an entry with fractions can be told at a
// glance.
constexpr bool Real = false;
constexpr TParameterId ProportionalGain{1, 3};
// Shared by the generator's frequency and the ends of the sweep and of the graph, so a frequency
// accepted by one of them is accepted by the others.
constexpr double HighestFrequency = 500000;
// In µm like DriveStep, because the limits in drive steps are the quotient of the two.
constexpr double LongestMove = 1000;

// clang-format off
constexpr TDefinition Definitions[] = {
    {{1, 1}, 1, 0, 1},                                  // feedback on
    {{1, 2}, 26, 1, 255, Real},                         // feedback delay
    {ProportionalGain, 24, 0, 63, Real},
    {id::SetPoint, 500, 0, ReadingRange, Real},
    {{1, 5}, 40, 0, 100, Real},                         // P
    {{1, 6}, 25, 0, 100, Real},                         // I
    {{1, 7}, 5, 0, 100, Real},                          // D

    {id::Laser, 1, 0, 1},
    {{2, 2}, 0, 0, 1},                                  // camera light
    {{2, 3}, 0, -100, 100, Real},                       // tip voltage
    {id::Mode, 0, 0, 2},
    {id::Task, 0, 0, 6},
    {id::Pattern, 0, 0, 7},
    {id::IdlePerLine, 0, 0, 60000},
    {id::IdlePerPoint, 0, 0, 10000},
    {id::ScanBackward, 0, 0, 1},
    {id::VariableLoad, 0, 0, 1},
    {id::ScanStartLoad, 10, 0, 100, Real},
    {id::ScanEndLoad, 40, 0, 100, Real},
    {{2, 13}, 0, 0, 1},                                 // laser temperature held
    {id::StartLift, 20, 0, 100, Real},
    {id::EndLift, 20, 0, 100, Real},
    {id::LayerStartLoad, 10, 0, 100, Real},
    {id::LayerEndLoad, 70, 0, 100, Real},
    {id::Layers, 3, 1, 10000},
    {id::IdlePerScan, 0, 0, 60000},
    {{2, 20}, 10, 0, 100},                              // cut-off
    {id::LineBackward, 1, 0, 1},
    {id::TribometryBackward, 1, 0, 1},
    {id::Cycles, 64, 1, 10000},
    {id::TribometryStartLoad, 10, 0, 100},
    {id::TribometryEndLoad, 80, 0, 100},
    {id::StoredLoad, ReadingRange, 0, ReadingRange, Real},
    {{2, 27}, 1, 0, 1},                                 // XY correction
    {id::LayerBackward, 0, 0, 1},
    {id::DistancePoints, 64, 2, 1000},
    {id::FrequencyPoints, 256, 1, 65535},
    {{2, 31}, 0, 0, 1},                                 // distance set by the tube or by the drive
    {id::Withdraw, 0, 0, 1},
    {id::DistanceStep, 1, 1, 1000, Real},

    {id::Excitation, 50, 0, 5000, Real},
    {{3, 3}, 80, 0, 100, Real},                         // left bound
    {{3, 4}, 80, 0, 100, Real},                         // right bound, positive on the wire
    {id::Frequency, ResonanceFrequency, 0, HighestFrequency, Real},
    {{3, 6}, 90, 0, 360, Real},                         // phase
    {{3, 7}, 0, 0, 2},                                  // automatic mode
    {id::Reduction, 0, 0, 40, Real},
    {id::SweepStart, 95000, 0, HighestFrequency},
    {id::SweepStop, 115000, 0, HighestFrequency},
    {{3, 11}, 95000, 0, HighestFrequency},              // start of the graph
    {{3, 12}, 115000, 0, HighestFrequency},             // end of the graph
    {id::SweepPoints, 1000, 1, 65535},
    {{3, 14}, 20, 0, 255, Real},                        // deflection gain
    {{3, 15}, 20, 0, 255, Real},                        // torsion gain
    {{3, 16}, 20, 0, 255, Real},                        // amplitude gain
    {{3, 17}, 1, 0, 1000, Real},                        // Kf
    {id::SweepDelay, 1, 0, 10000},
    {{3, 19}, 0, 0, 1},                                 // sweep in hardware

    {id::DistanceXY, 5, DriveStep, LongestMove, Real},
    {id::DistanceZ, 5, DriveStep, LongestMove, Real},
    {id::SpeedXY, 2, 0, 3},
    {id::SpeedZ, 1, 0, 3},
    {{4, 5}, 1, 0, 1},                                  // manual XY
    {{4, 6}, 1, 0, 1},                                  // manual Z

    {id::PointsX, 256, 2, 4096},
    {id::PointsY, 256, 2, 4096},
    {id::Left, 5000, 0, ScannerRange, Real},
    {id::Right, 15000, 0, ScannerRange, Real},
    {id::Top, 5000, 0, ScannerRange, Real},
    {id::Bottom, 15000, 0, ScannerRange, Real},
    {{5, 7}, 0, 0, ScannerRange, Real},                 // the range shown: left, right, top, bottom
    {{5, 8}, ScannerRange, 0, ScannerRange, Real},
    {{5, 9}, 0, 0, ScannerRange, Real},
    {{5, 10}, ScannerRange, 0, ScannerRange, Real},
    {id::LoadControlled, 0, 0, 1},
    {{5, 12}, 0, 0, 1},                                 // absolute limits
    {id::CurvePoints, 200, 2, 10000},
    {id::CurveMeasurements, 1, 1, 100},
    {{5, 15}, 0, 0, 1},                                 // coupled limits
    {{5, 16}, 100, -ReadingRange, ReadingRange, Real},  // top, bottom, top load, bottom load
    {{5, 17}, -200, -ReadingRange, ReadingRange, Real},
    {{5, 18}, -50, -100, 100, Real},
    {{5, 19}, 20, -100, 100, Real},
    {id::SpringConstant, 10, 0.001, 100000, Real},
    {id::LinePoints, 256, 2, 4096},
    {id::LineX1, 5000, 0, ScannerRange, Real},
    {id::LineY1, 10000, 0, ScannerRange, Real},
    {id::LineX2, 15000, 0, ScannerRange, Real},
    {id::LineY2, 10000, 0, ScannerRange, Real},
    {{5, 26}, 10000, 0, ScannerRange, Real},            // the point of a force curve: X, Y
    {{5, 27}, 10000, 0, ScannerRange, Real},
};
// clang-format on

const TDefinition* FindDefinition(TParameterId parameter)
{
    // The pointer leads into the constant table and so stays valid. Null means that the instrument
    // has no such parameter; a caller that takes ids from outside must check for it.
    const auto* found = std::ranges::find(Definitions, parameter, &TDefinition::Parameter);
    return found == std::end(Definitions) ? nullptr : found;
}

} // namespace

std::vector<TAttribute> InstrumentAttributes()
{
    std::vector<TAttribute> attributes;
    // Adds the upper limit first and the lower one under the next kind, so callers pass the odd
    // kind of a pair, 1 or 3.
    const auto announce = [&attributes](TParameterId parameter, quint16 upperKind, double min, double max) {
        attributes.push_back({parameter, upperKind, max});
        attributes.push_back({parameter, static_cast<quint16>(upperKind + 1), min});
    };

    // These ids are all in the table, which is why the search result is used without a check. An
    // id added here needs a table entry first.
    for (const TParameterId parameter : {ProportionalGain, id::Frequency, id::DistanceXY, id::DistanceZ})
        announce(parameter, 1, FindDefinition(parameter)->Min, FindDefinition(parameter)->Max);
    // The same two distances again, counted in drive steps: from 1 to 1000 / 0.125 = 8000. The
    // lower limit of one step matches the table's minimum of DriveStep.
    for (const TParameterId parameter : {id::DistanceXY, id::DistanceZ})
        announce(parameter, 3, 1, LongestMove / DriveStep);

    // Group 7 has limits only: four readings in each of three modes, then the scanner's X and Y.
    constexpr quint16 readings = 12;
    // Limits 0 to 11 end at 1000 and limits 12 and 13 at 20000, all starting from 0. With the
    // pairs above, the list comes to 40 attributes.
    for (quint16 limit = 0; limit < readings + 2; ++limit)
        announce({7, limit}, 1, 0, limit < readings ? ReadingRange : ScannerRange);
    return attributes;
}

TParameters::TParameters()
{
    // Gives every parameter of the table a value. The accessors read with at(), which throws for
    // an id without one, so they can be used for table entries without setting them first.
    for (const TDefinition& definition : Definitions)
        FValues[definition.Parameter] = definition.Default;
}

bool TParameters::Set(TParameterId parameter, double value)
{
    const TDefinition* definition = FindDefinition(parameter);
    if (!definition)
        return false;
    // A NaN would pass through the clamp and make the later conversion to int undefined, so the
    // old value stays and the call still succeeds. Infinities end at a limit. The fraction goes
    // before the clamp: 0.9 for Layers becomes 0 and then 1. The range 0 to 2 of Mode is what
    // keeps its cast to TProbeMode within the three modes.
    if (!std::isnan(value))
        FValues[parameter] =
            std::clamp(definition->Whole ? std::trunc(value) : value, definition->Min, definition->Max);
    return true;
}

} // namespace zr::simulator
