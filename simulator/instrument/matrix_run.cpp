/*
 * Turns a finished measuring plan into messages, one scan line at a time. The starter builds the
 * run, which makes its plan at once, and hands it out only if a full line fits one message.
 * Clients first get the start and the headers of all fields. Each step then sends one line of
 * every field and advances the line counter, which also decides when the scan is over.
 */
#include "simulator/instrument/matrix_plan.h"
#include "simulator/instrument/run.h"

namespace zr::simulator {

namespace {

class TMatrixRun final : public TRun {
public:
    explicit TMatrixRun(const TRunStart& start)
        : TRun(start), FPlan(start.Process, FContext.Parameters(), FContext.Stage())
    {}

    /// A line of all fields is one message, which counts them in 16 bits; clients take none beyond 64 MiB.
    bool FitsTheWire() const
    {
        const std::size_t fields = FPlan.Fields().size();
        // A sample takes 2 bytes, so lines of 4096 points leave room for 4096 fields. The names
        // and the message header are not in the sum; the space up to 64 MiB holds them.
        return fields <= 0xFFFF && fields * 2 * FPlan.PointsPerLine() <= 32 << 20;
    }

    std::vector<TOutgoing> Introduction() const override
    {
        TOutgoing headers = Message(TProcessOp::Headers);
        headers.Put<quint8>(0).Put<quint32>(FPlan.Fields().size());
        for (const TPlannedField& field : FPlan.Fields()) {
            const QByteArrayView record(reinterpret_cast<const char*>(&field.Info), sizeof field.Info);
            headers.PutName(field.Type).PutName(field.Name).PutBytes(record);
        }
        return {Message(TProcessOp::Start), headers};
    }

    TDuration StepTime() const override
    {
        const TParameters& parameters = FContext.Parameters();
        const TPlannedField& last = FPlan.Fields().back();
        // Relies on a plan with at least one field, whose last field belongs to the last pass:
        // layer 2, counted from 0, means three passes.
        const int passes = last.Lifted ? 2 : last.Layer + 1;
        return passes * LineTime(parameters, FPlan.PointsPerLine())
               + TDuration(FLine == 0 ? parameters[id::IdlePerScan] : 0);
    }

    bool Step() override
    {
        const int fieldCount = static_cast<int>(FPlan.Fields().size());
        TOutgoing line = Message(TProcessOp::Data);
        line.Put<quint8>(0).Put<quint16>(FLine).Put<quint16>(fieldCount).Put<quint32>(FPlan.PointsPerLine());
        for (int index = 0; index < fieldCount; ++index) {
            line.PutName(FPlan.Fields()[index].Type).PutName(FPlan.Fields()[index].Name);
            for (int point = 0; point < FPlan.PointsPerLine(); ++point) {
                const TPoint place = FPlan.PlaceOf(FLine, point);
                line.Put(FPlan.SampleAt(index, place.X, place.Y));
            }
        }
        FContext.Broadcast(line);
        return ++FLine < FPlan.LineCount();
    }

private:
    TMatrixPlan FPlan;
    int FLine = 0;
};

} // namespace

TDuration LineTime(const TParameters& parameters, int points)
{
    // Dividing by 1000 brings IdlePerPoint to milliseconds. Without idle times, 256 points take
    // 38.4 ms.
    const TDuration pointTime(0.15 + parameters[id::IdlePerPoint] / 1000);
    return points * pointTime + TDuration(parameters[id::IdlePerLine]);
}

std::unique_ptr<TRun> StartMatrixScan(const TRunStart& start)
{
    auto run = std::make_unique<TMatrixRun>(start);
    return run->FitsTheWire() ? std::move(run) : nullptr;
}

} // namespace zr::simulator
