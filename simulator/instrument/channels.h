#pragma once

#include "simulator/instrument/parameters.h"

#include <QLineF>

namespace zr::simulator {

enum class TChannel { Topography, Deflection, Torsion, Amplitude, Phase, Fourth, Potential };

struct TChannelInfo {
    const char* Name;
    const char* ShortName;
    const char* Unit;
    /// The values of the 16-bit samples 0 and 65536.
    TRange Range;
    double NoiseSigma;
};

const TChannelInfo& InfoOf(TChannel channel);

/// What a scan records in a mode.
std::vector<TChannel> ChannelsOf(TProbeMode mode);

inline constexpr double NanometresPerMicron = 1000;

/// Where the coarse drives have put the sample.
struct TStage {
    /// In µm from where the instrument was switched on.
    QPointF Position;
    /// Between the tip and the sample, in µm; 0 when the feedback holds the tip on the surface.
    double Gap = 0;

    bool IsEngaged() const { return Gap <= 0; }
};

/// How the tip passes over a place.
struct TPass {
    /// In the scanner's range, in nm.
    QPointF Place;
    /// The unit vector of the tip's movement.
    QPointF Direction{1, 0};
    /// In percent.
    double Load = 10;
    /// In nm above the surface; 0 on it.
    double Lift = 0;
    /// The depth of the track that earlier passes have worn, in nm.
    double Wear = 0;
};

/// The line of a line scan and of tribometry.
QLineF ScanLineOf(const TParameters& parameters);
/// The forward pass at `fraction` of the way along `line`.
TPass PassAlong(const QLineF& line, double fraction);

/// The channel's signal in its unit, without noise.
double Signal(TChannel channel, const TPass& pass, const TStage& stage);

} // namespace zr::simulator
