/*
 * Describes the measured channels and computes their values from the simulated sample. A caller
 * picks the channels for a probe mode, turns a fraction of the scan line into a pass, and asks
 * Signal for each channel at that place.
 */
#include "simulator/instrument/channels.h"

#include "simulator/instrument/sample.h"

#include <cmath>

namespace zr::simulator {

const TChannelInfo& InfoOf(TChannel channel)
{
    // Indexed by the value of the enumeration, so the entries must keep the order of TChannel.
    static constexpr TChannelInfo infos[] = {
        {"Topography", "Z", "nm", {-512, 512}, 0.6}, {"Deflection", "Defl", "nm", {-64, 64}, 0.08},
        {"Torsion", "Tors", "mV", {-512, 512}, 1.5}, {"Amplitude", "Ampl", "nm", {0, 128}, 0.08},
        {"Phase", "Ph", "°", {-32, 224}, 0.3},       {"4th channel", "Ch4", "nA", {-16, 16}, 0.03},
        {"Potential", "U", "mV", {-1024, 1024}, 3},
    };
    return infos[static_cast<int>(channel)];
}

std::vector<TChannel> ChannelsOf(TProbeMode mode)
{
    using enum TChannel;
    switch (mode) {
    case TProbeMode::Static:
        return {Topography, Deflection, Torsion, Fourth};
    case TProbeMode::Dynamic:
        return {Topography, Amplitude, Phase, Fourth};
    case TProbeMode::Kelvin:
        break;
    }
    return {Topography, Amplitude, Phase, Fourth, Potential};
}

QLineF ScanLineOf(const TParameters& parameters)
{
    return {parameters[id::LineX1], parameters[id::LineY1], parameters[id::LineX2], parameters[id::LineY2]};
}

TPass PassAlong(const QLineF& line, double fraction)
{
    TPass pass{.Place = line.pointAt(fraction)};
    // A line without length would divide by zero; its pass keeps the default direction.
    if (line.length() > 0)
        pass.Direction = (line.p2() - line.p1()) / line.length();
    return pass;
}

double Signal(TChannel channel, const TPass& pass, const TStage& stage)
{
    constexpr double feedbackLag = 20;
    // The pass is in nanometres and the stage in micrometres.
    const QPointF place = pass.Place + stage.Position * NanometresPerMicron;
    const TSamplePoint point = stage.IsEngaged() ? SampleAt(place) : TSamplePoint{};

    // Lifted, the tip feels only the forces of long range. The feedback's error follows the slope.
    const bool touches = stage.IsEngaged() && pass.Lift == 0;
    const double contact = touches ? 1 : 0;
    const double reach = std::exp(-pass.Lift / 60);
    const double softness = std::min(point.Particle / 10, 1.0);
    // Compares the height with that 20 nm back along the scan. A rise of 2 nm over that distance
    // gives 0.6, and scanning the other way flips the sign.
    const auto error = [&] {
        return touches ? 0.3 * (point.Height - SampleAt(place - pass.Direction * feedbackLag).Height) : 0;
    };

    switch (channel) {
    case TChannel::Topography:
        // Without a sample in reach, the channel rests at the lower end of its range, -512 nm.
        if (!stage.IsEngaged())
            return InfoOf(channel).Range.Min;
        // The tilt follows the scanner's place alone, so moving the stage does not change it. A
        // touching tip presses particles down: one of 20 nm under a load of 10 appears 1 nm lower.
        return point.Height + MountingTilt(pass.Place) + pass.Lift - pass.Wear
               - contact * point.Particle * pass.Load / 200;
    case TChannel::Deflection:
        return error() + (1 - contact) * reach * softness;
    case TChannel::Torsion: {
        // The direction supplies only the sign, so forward and backward scans give opposite
        // torsion.
        const double friction = (20 + 1.5 * pass.Load) * (1 + 0.3 * point.Ridge + softness);
        return contact * std::copysign(friction, pass.Direction.x() + pass.Direction.y());
    }
    case TChannel::Amplitude:
        return 40 - contact * (10 + pass.Load / 5) - error();
    case TChannel::Phase:
        return 90 + reach * (4 * point.Ridge + 25 * softness);
    case TChannel::Fourth:
        return contact * 2 * point.Ridge * (1 - softness);
    case TChannel::Potential:
        break;
    }
    return reach * (120 * point.Ridge - 200 * softness);
}

} // namespace zr::simulator
