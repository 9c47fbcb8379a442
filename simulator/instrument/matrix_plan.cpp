/*
 * Lays out the data fields of a process that records matrices and computes any single sample of
 * them on demand. The constructor fixes the axes, then the list of fields, then the scan order
 * from the pattern. PlaceOf turns the scan's order in time into matrix indices, and SampleAt turns
 * a field and its indices into a 16-bit value, by way of PassAt and the surface signal or, for
 * dynamic spectroscopy, SpectrumAt. Samples depend on the parameters and the stage given at
 * construction, not on earlier calls.
 */
#include "simulator/instrument/matrix_plan.h"

#include "platform/data/matrix_data.h"
#include "platform/system/numbers.h"
#include "simulator/instrument/cantilever.h"
#include "simulator/instrument/sample.h"

#include <QLineF>

#include <cmath>

namespace zr::simulator {

namespace {

constexpr int SampleLevels = 65536;

TSPMAxisInfo Axis(const QString& name, const QString& unit, double start, double step)
{
    TSPMAxisInfo axis = MakeAxisInfo(name, unit, step);
    axis.StartPoint = static_cast<float>(start);
    return axis;
}

/// `count` samples that cover the stretch between two edges, given in either order.
TSPMAxisInfo AxisOver(const QString& name, const QString& unit, double edge, double otherEdge, int count)
{
    // Edges 500 and 100 with 200 samples give a start of 100 and a step of 2, so the last sample
    // is at 498. The minimum width of 1 keeps the step above zero when the edges coincide.
    return Axis(name, unit, std::min(edge, otherEdge), std::max(std::abs(otherEdge - edge), 1.0) / count);
}

} // namespace

TMatrixPlan::TMatrixPlan(TProcess process, TParameters parameters, TStage stage)
    : FProcess(process), FParameters(std::move(parameters)), FStage(stage)
{
    // The axes come first, because PlanFields copies them into each field and changes only Z.
    const TSPMMatrixMinInfo info = PlanAxes();
    FNx = info.Nx;
    FNy = info.Ny;
    PlanFields(info);

    // A pattern is the corner where the scan starts, clockwise from the top left, and the fast axis.
    const bool isArea = process != TProcess::Tribometry && process != TProcess::DynamicSpectroscopy;
    // Pattern 5 gives corner 2 and columns: the scan starts at the bottom right, with both flips
    // set. Tribometry and dynamic spectroscopy do not use the setting and keep pattern 0.
    const int pattern = isArea ? FParameters.Int(id::Pattern) : 0;
    const int corner = pattern / 2;
    FByColumns = pattern % 2 == 1;
    FFlipX = corner == 1 || corner == 2;
    FFlipY = corner >= 2;
}

// X has a sample for each column and Y for each row, whatever the process makes of them.
// Tribometry counts its cycles from 1, and dynamic spectroscopy measures the travel from 0 in both
// directions.
TSPMMatrixMinInfo TMatrixPlan::PlanAxes() const
{
    const TParameters& p = FParameters;
    const auto sized = [&p](TParameterId columns, TParameterId rows) {
        return TSPMMatrixMinInfo{
            .Nx = static_cast<quint16>(p.Int(columns)), .Ny = static_cast<quint16>(p.Int(rows)), .DataType = dt2us};
    };

    TSPMMatrixMinInfo info;
    if (FProcess == TProcess::Tribometry) {
        info = sized(id::LinePoints, id::Cycles);
        info.X = AxisOver("X", "nm", 0, ScanLineOf(p).length(), info.Nx);
        info.Y = Axis("Cycle", "", 1, 1);
    } else if (FProcess == TProcess::DynamicSpectroscopy) {
        info = sized(id::FrequencyPoints, id::DistancePoints);
        info.X = AxisOver("Frequency", "Hz", p[id::SweepStart], p[id::SweepStop], info.Nx);
        info.Y = Axis("Travel", "nm", 0, p[id::DistanceStep]);
    } else {
        info = sized(id::PointsX, id::PointsY);
        info.X = AxisOver("X", "nm", p[id::Left], p[id::Right], info.Nx);
        info.Y = AxisOver("Y", "nm", p[id::Top], p[id::Bottom], info.Ny);
    }
    return info;
}

// Fields are ordered by channel, then by layer, with the backward or lifted field right after its
// forward one. Two layers with backward scans give _L1, (bw)_L1, _L2 and (bw)_L2 for each channel.
// SampleAt takes an index into this order.
void TMatrixPlan::PlanFields(TSPMMatrixMinInfo info)
{
    const bool layered = FProcess == TProcess::Multilayer;
    const bool backward = (FProcess == TProcess::ScanMatrix && FParameters.IsOn(id::ScanBackward))
                          || (FProcess == TProcess::Tribometry && FParameters.IsOn(id::TribometryBackward))
                          || (layered && FParameters.IsOn(id::LayerBackward));
    const std::vector channels = FProcess == TProcess::DynamicSpectroscopy
                                     ? std::vector{TChannel::Amplitude, TChannel::Phase}
                                     : ChannelsOf(FParameters.Mode());

    for (const TChannel channel : channels) {
        const TChannelInfo& about = InfoOf(channel);
        const QString type = about.Name;
        // The channel's range is split into 65536 steps, so sample 0 is its minimum and sample
        // 65535 lies one step below its maximum.
        info.Z = Axis(channel == TChannel::Topography ? "Z" : type, about.Unit, about.Range.Min,
                      about.Range.Span() / SampleLevels);
        for (int layer = 0; layer < (layered ? FParameters.Int(id::Layers) : 1); ++layer) {
            const QString suffix = layered ? QString("_L%1").arg(layer + 1) : QString();
            FFields.push_back({type, type + suffix, info, channel, false, false, layer});
            if (backward)
                FFields.push_back({type, type + "(bw)" + suffix, info, channel, true, false, layer});
            if (FProcess == TProcess::TwoPass)
                FFields.push_back({type, type + "(lift)", info, channel, false, true, layer});
        }
    }
}

TPoint TMatrixPlan::PlaceOf(int line, int point) const
{
    const TPoint fromCorner = FByColumns ? TPoint{line, point} : TPoint{point, line};
    return {FFlipX ? FNx - 1 - fromCorner.X : fromCorner.X, FFlipY ? FNy - 1 - fromCorner.Y : fromCorner.Y};
}

double TMatrixPlan::Ramp(TParameterId first, TParameterId last, int step, int count) const
{
    // Three steps from 10 to 30 give 10, 20 and 30. A single step takes the first value, which
    // avoids dividing zero by zero.
    return std::lerp(FParameters[first], FParameters[last], count > 1 ? step / (count - 1.0) : 0.0);
}

TPass TMatrixPlan::PassAt(const TPlannedField& field, int x, int y) const
{
    TPass pass;
    if (FProcess == TProcess::Tribometry) {
        pass = PassAlong(ScanLineOf(FParameters), static_cast<double>(x) / FNx);
        pass.Load = Ramp(id::TribometryStartLoad, id::TribometryEndLoad, y, FNy);
        // The load grows evenly, so the mean of the first and the present load stands for all
        // cycles so far. From 10 to 30 % over 5 cycles, row 2 has a load of 20 and a wear of 0.005
        // * 2 * 15 = 0.15 nm.
        pass.Wear = 0.005 * y * (FParameters[id::TribometryStartLoad] + pass.Load) / 2;
    } else {
        const int line = FByColumns ? (FFlipX ? FNx - 1 - x : x) : (FFlipY ? FNy - 1 - y : y);
        pass.Place = {AxisIndexToValue(field.Info.X, x), AxisIndexToValue(field.Info.Y, y)};
        pass.Direction = FByColumns ? QPointF(0, FFlipY ? -1 : 1) : QPointF(FFlipX ? -1 : 1, 0);
        if (FProcess == TProcess::Multilayer)
            pass.Load = Ramp(id::LayerStartLoad, id::LayerEndLoad, field.Layer, FParameters.Int(id::Layers));
        else if (FProcess == TProcess::ScanMatrix && FParameters.IsOn(id::VariableLoad))
            pass.Load = Ramp(id::ScanStartLoad, id::ScanEndLoad, line, LineCount());
        if (field.Lifted)
            pass.Lift = Ramp(id::StartLift, id::EndLift, line, LineCount());
    }
    // This comes last, so that it reverses whichever forward direction was set above.
    if (field.Backward)
        pass.Direction = -pass.Direction;
    return pass;
}

double TMatrixPlan::SpectrumAt(const TPlannedField& field, int x, int y) const
{
    constexpr double freeAmplitude = 40;
    // The row nearest to the sample is the first when withdrawing and the last when approaching.
    // With 5 rows and a step of 2 nm, row 1 is 2 nm away in the first case and 6 nm in the second,
    // plus the stage's gap.
    const int stepsAway = FParameters.IsOn(id::Withdraw) ? y : FNy - 1 - y;
    const double gap = stepsAway * FParameters[id::DistanceStep] + FStage.Gap * NanometresPerMicron;
    const TOscillation oscillation = OscillationNearSample(AxisIndexToValue(field.Info.X, x), gap);
    return field.Channel == TChannel::Phase ? oscillation.Phase : freeAmplitude * oscillation.Amplitude;
}

quint16 TMatrixPlan::SampleAt(int fieldIndex, int x, int y) const
{
    const TPlannedField& field = FFields[fieldIndex];
    const double signal = FProcess == TProcess::DynamicSpectroscopy
                              ? SpectrumAt(field, x, y)
                              : Signal(field.Channel, PassAt(field, x, y), FStage);
    const double value = signal + InfoOf(field.Channel).NoiseSigma * Noise(x, y, fieldIndex);
    // The upper bound matters because a signal at the top of the range has index 65536, which 16
    // bits cannot hold.
    return static_cast<quint16>(RoundToIndex(AxisValueToIndex(field.Info.Z, value), 0, SampleLevels - 1));
}

} // namespace zr::simulator
