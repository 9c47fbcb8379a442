/*
 * Sweeps the excitation frequency over the free cantilever and collects amplitude and phase. Steps
 * only gather points; finishing sends them together, moves the generator to the frequency of the
 * highest amplitude and then reports the stop. The settings are copied at the start, so later
 * changes do not bend a running sweep.
 */
#include "simulator/instrument/cantilever.h"
#include "simulator/instrument/run.h"
#include "simulator/instrument/sample.h"

#include <cmath>

namespace zr::simulator {

namespace {

/// The points go out in one message at the end, since a client scales its chart to each message.
class TSweepRun final : public TRun {
public:
    explicit TSweepRun(const TRunStart& start) : TRun(start), FSettings(FContext.Parameters()) {}

    // With the default delay of 1 a step takes 24 ms, and 1000 points need 50 steps. A shorter
    // last step is given the same time.
    TDuration StepTime() const override { return PointsPerStep * TDuration(0.2 + FSettings[id::SweepDelay]); }

    bool Step() override
    {
        const int count = FSettings.Int(id::SweepPoints);
        for (int i = 0; i < PointsPerStep && std::ssize(FPoints) < count; ++i)
            FPoints.push_back(Measure(static_cast<int>(FPoints.size()), count));
        return std::ssize(FPoints) < count;
    }

    void Finish() override
    {
        // A run stopped before its first step has no points, and the maximum of an empty range is
        // undefined. A partly done sweep still sends its points and sets the frequency from them.
        if (!FPoints.empty()) {
            TOutgoing data = Message(TProcessOp::Data);
            data.Put<quint32>(0).Put<quint32>(FPoints.size());
            for (const TSweepPoint& point : FPoints)
                data.Put(point.Frequency).Put(point.Amplitude).Put(point.Phase);
            FContext.Broadcast(data);

            // The generator stays where the cantilever answered best.
            const TSweepPoint peak = std::ranges::max(FPoints, {}, &TSweepPoint::Amplitude);
            FContext.SetParameter(id::Frequency, std::round(peak.Frequency));
        }
        TRun::Finish();
    }

private:
    static constexpr int PointsPerStep = 20;

    struct TSweepPoint {
        double Frequency;
        double Amplitude;
        double Phase;
    };

    TSweepPoint Measure(int index, int count) const
    {
        // Start and stop may come in either order; the sweep runs upwards.
        const double first = std::min(FSettings[id::SweepStart], FSettings[id::SweepStop]);
        const double last = std::max(FSettings[id::SweepStart], FSettings[id::SweepStop]);
        // The last index lands exactly on the upper end. A single point would divide by zero, so
        // it is taken at the lower end.
        const double frequency = std::lerp(first, last, count > 1 ? index / (count - 1.0) : 0.0);
        const TOscillation oscillation = FreeOscillation(frequency);
        // The second argument of Noise separates amplitude from phase, which would otherwise carry
        // the same disturbance.
        return {frequency, PeakAmplitude(FSettings) * oscillation.Amplitude + 0.1 * Noise(index, 0, 0),
                oscillation.Phase + 0.2 * Noise(index, 1, 0)};
    }

    TParameters FSettings;
    std::vector<TSweepPoint> FPoints;
};

} // namespace

double PeakAmplitude(const TParameters& parameters)
{
    constexpr double readingPerMillivolt = 16;
    // Reduction counts in decibels of amplitude: an excitation of 50 reads 800 without it and 80
    // at 20.
    return readingPerMillivolt * parameters[id::Excitation] * std::pow(10, -parameters[id::Reduction] / 20);
}

std::unique_ptr<TRun> StartSweep(const TRunStart& start)
{
    return std::make_unique<TSweepRun>(start);
}

} // namespace zr::simulator
