/*
 * Measures the scan line and sends each direction as an encoded table, one per step. Step asks
 * MeasureTable for the forward table first and for the backward one only if that is switched on.
 * FBackward is the one thing that changes between the two steps, and it selects the table's name,
 * the tip's direction and the noise.
 */
#include "platform/data/data_set.h"
#include "platform/data/table_data.h"
#include "platform/data/vrx_format.h"
#include "simulator/instrument/run.h"
#include "simulator/instrument/sample.h"

namespace zr::simulator {

namespace {

void FillColumn(TPTableData& table, int column, const TChannelInfo& about, std::span<const double> values)
{
    table.SetColumnInfo(column, MakeColumnInfo(about.Name, about.ShortName, about.Unit));
    table.WriteColumn(column, values);
}

/// Each direction is one table, with the distance along the line and a column for each channel.
class TLineRun final : public TRun {
public:
    // Settings and stage are copied, so a parameter that the master changes between the two steps
    // does not affect the backward table.
    explicit TLineRun(const TRunStart& start) : TRun(start), FSettings(FContext.Parameters()), FStage(FContext.Stage())
    {}

    TDuration StepTime() const override { return LineTime(FSettings, FSettings.Int(id::LinePoints)); }

    bool Step() override
    {
        const QByteArray block = MeasureTable();
        FContext.Broadcast(Message(TProcessOp::Data)
                               .Put<quint16>(0)
                               .Put<quint8>(FBackward)
                               .Put<quint32>(block.size())
                               .PutBytes(block));
        // The exchange follows the broadcast, which still needs the old direction. It returns
        // false after the forward table, so the run may go on, and true after the backward one,
        // which ends it.
        return !std::exchange(FBackward, true) && FSettings.IsOn(id::LineBackward);
    }

private:
    QByteArray MeasureTable() const
    {
        const QLineF line = ScanLineOf(FSettings);
        const int count = FSettings.Int(id::LinePoints);
        const std::vector<TChannel> channels = ChannelsOf(FSettings.Mode());
        const int columns = static_cast<int>(channels.size()) + 1;
        const QString name = FBackward ? "Backward" : "Forward";

        const IH<TZRDataSet> dataSet = TZRDataSet::Create();
        TPTableData table(TPTableData::CreateZRTableData(dataSet, "Scan line", name, columns, count));
        table.SetDefAxisIdx(TDefAxis::Bottom, 0);
        table.SetDefAxisIdx(TDefAxis::Left, 1);

        std::vector<double> values(count);
        for (int i = 0; i < count; ++i)
            values[i] = line.length() * i / count;
        FillColumn(table, 0, {"Distance", "X", "nm"}, values);

        for (int column = 1; column < columns; ++column) {
            const TChannel channel = channels[column - 1];
            for (int i = 0; i < count; ++i) {
                TPass pass = PassAlong(line, static_cast<double>(i) / count);
                // Only the direction turns round. Row i is the same place in both tables, so they
                // can be compared row by row.
                if (FBackward)
                    pass.Direction = -pass.Direction;
                values[i] = Signal(channel, pass, FStage) + InfoOf(channel).NoiseSigma * Noise(i, FBackward, column);
            }
            FillColumn(table, column, InfoOf(channel), values);
        }
        return EncodeVrx(*dataSet);
    }

    TParameters FSettings;
    TStage FStage;
    bool FBackward = false;
};

} // namespace

std::unique_ptr<TRun> StartLineScan(const TRunStart& start)
{
    return std::make_unique<TLineRun>(start);
}

} // namespace zr::simulator
