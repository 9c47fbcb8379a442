/*
 * Simulates one force curve: the tip is extended from the lower bound to the upper one and back,
 * and the whole curve leaves in a single data message. StartForceCurve checks the request and
 * builds the run, whose constructor turns both bounds into extensions and fixes where the contact
 * lies. Step computes deflection and phase for each point from these values and ends the run.
 */
#include "platform/system/byte_reader.h"
#include "simulator/instrument/cantilever.h"
#include "simulator/instrument/run.h"
#include "simulator/instrument/sample.h"

#include <cmath>

namespace zr::simulator {

namespace {

/// Z is the scanner's extension towards the sample, in nm. The tip meets the sample where Z equals
/// the set point, so that limits relative to the load reading lie around the contact.
class TForceRun final : public TRun {
public:
    // A gap shifts only the contact: 2 µm put it 2000 nm beyond the set point, while the bounds
    // stay where they are. FSettings must stay declared first, since the later initialisers read
    // it.
    TForceRun(const TRunStart& start, quint16 origin, double bound, double otherBound)
        : TRun(start), FSettings(FContext.Parameters()), FOrigin(origin),
          FContact(FSettings[id::SetPoint] + FContext.Stage().Gap * NanometresPerMicron),
          FFirst(ExtensionAt(std::min(bound, otherBound))), FLast(ExtensionAt(std::max(bound, otherBound)))
    {}

    std::vector<TOutgoing> Introduction() const override { return {Message(TProcessOp::Start).Put<quint8>(FOrigin)}; }

    TDuration StepTime() const override
    {
        return TDuration(2.0 * FSettings[id::CurvePoints] * FSettings[id::CurveMeasurements]);
    }

    bool Step() override
    {
        const int count = FSettings.Int(id::CurvePoints);
        const double noise = 1 / std::sqrt(FSettings[id::CurveMeasurements]);
        TOutgoing data = Message(TProcessOp::Data);
        data.Put<quint32>(0).Put<quint32>(count).Put<quint32>(count);
        for (int i = 0; i < 2 * count; ++i) {
            // The index folds back: with 4 points the steps are 0, 1, 2, 3, 3, 2, 1, 0, so the
            // turning point is sent twice.
            const int step = i < count ? i : 2 * count - 1 - i;
            const double z = std::lerp(FFirst, FLast, step / (count - 1.0));
            const double deflection = ContactDeflection(z - FContact, FSettings[id::SpringConstant]);
            const double phase = 90 + 40 * deflection / (deflection + 10);
            data.Put(z).Put(deflection + 0.01 * noise * Noise(i, 0, 1)).Put(phase + 0.2 * noise * Noise(i, 1, 1));
        }
        FContext.Broadcast(data);
        return false;
    }

private:
    /// A bound is an extension, or under load control a percentage of the largest deflection.
    double ExtensionAt(double bound) const
    {
        constexpr double deflectionPerPercent = 0.5;
        double z = bound;
        // A bound of 40 % means a deflection of 20, whose contact travel is added to the set
        // point. A bound of -40 % lies 20 nm before the set point.
        if (FSettings.IsOn(id::LoadControlled)) {
            const double deflection = std::clamp(bound, -100.0, 100.0) * deflectionPerPercent;
            z = FSettings[id::SetPoint]
                + (deflection > 0 ? ContactTravel(deflection, FSettings[id::SpringConstant]) : deflection);
        }
        return std::clamp(z, 0.0, ReadingRange);
    }

    TParameters FSettings;
    quint16 FOrigin;
    double FContact;
    double FFirst;
    double FLast;
};

} // namespace

std::unique_ptr<TRun> StartForceCurve(const TRunStart& start, TByteReader& request)
{
    const auto origin = request.Read<quint16>();
    const auto bound = request.Read<double>();
    const auto otherBound = request.Read<double>();
    if (!request || !std::isfinite(bound) || !std::isfinite(otherBound))
        return nullptr;
    return std::make_unique<TForceRun>(start, origin, bound, otherBound);
}

} // namespace zr::simulator
