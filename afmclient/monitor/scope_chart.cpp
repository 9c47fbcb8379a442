/*
 * Draws the current scan line of a recording as curves, from table columns or from matrix fields.
 * SetupSeries must run for each run before ShowCurves, because it fixes the series numbers by
 * which the other methods find their curves. ShowCurves empties all series and refills those of
 * the chosen channels, through ShowLineTables for table runs and ShowMatrixLines for the rest.
 */
#include "afmclient/monitor/scope_chart.h"

#include "afmclient/parameters/document.h"
#include "afmclient/processes/channel_names.h"
#include "platform/system/ansi_text.h"

#include <algorithm>

namespace zr::afmclient {

namespace {

// One colour for each channel, shared by its partner. SetupSeries indexes this with up to five
// channels, so a further channel needs a further colour.
constexpr TColor ChannelColors[] = {clRed, clGreen, clBlue, clFuchsia, clNavy};

/// "Z, nm" for a matrix axis or a table column.
template <class Info>
QString AxisTitle(const Info& info)
{
    const QString unit = FixedText(info.Unit);
    return FixedText(info.Name) + (unit.isEmpty() ? QString() : ", " + unit);
}

} // namespace

TScopeChart::TScopeChart(const TRecording& recording) : FRecording(recording)
{
    SetGestures({Qt::LeftButton}, {Qt::RightButton});
}

bool TScopeChart::HasPartners() const
{
    // A two-pass run has lifted partners even when it does not record backward.
    return FRecording.Setup().Backward || FRecording.Setup().Kind == ProcessKind::TwoPass;
}

// The order of the calls sets the numbering: channels, partners, previous line, its partner. Four
// channels with partners give 0 to 3, 4 to 7, 8 and 9; without partners, 0 to 3 and 4. In a
// backward run the forward curves are drawn thicker, as both directions have the same colour.
void TScopeChart::SetupSeries()
{
    const TRunSetup& run = FRecording.Setup();
    const int forwardWidth = run.Backward ? 2 : 1;
    FChannelCount = run.AfmMode == KelvinMode ? 5 : 4;

    DeleteAllSeries();
    for (int i = 0; i < FChannelCount; ++i)
        AddSeries({}, ChannelColors[i]).SetWidth(forwardWidth);
    for (int i = 0; HasPartners() && i < FChannelCount; ++i)
        AddSeries({}, ChannelColors[i]);
    FPrevLineSeries = SeriesCount();
    AddSeries("PrevLine", clBlack).SetWidth(forwardWidth);
    if (HasPartners())
        AddSeries(run.Backward ? "PrevLineBkwd" : "PrevLineLift", clBlack);
}

TPTableData TScopeChart::Table(const QString& name) const
{
    return FRecording.Shown()->FindField(FRecording.Setup().TableType, name);
}

QStringList TScopeChart::Channels() const
{
    if (FRecording.Setup().Kind != ProcessKind::Tables)
        return FRecording.Shown()->ListFieldTypes();
    const TPTableData table = Table(FRecording.Setup().ForwardName);
    QStringList names;
    // Column 0 holds the x values, so channel 0 is column 1.
    for (int column = 1; column < table.GetNumColumns(); ++column)
        names.append(FixedText(table.GetColumnInfo(column)->Name));
    return names;
}

int TScopeChart::PreferredChannel() const
{
    // Turns a column into a channel: column 3 is channel 2. Column 0 would give -1 and is raised
    // to 0, as is the -1 of indexOf below when there is no Topography.
    if (FRecording.Setup().Kind == ProcessKind::Tables)
        return std::max(Table(FRecording.Setup().ForwardName).GetDefAxisIdx(TDefAxis::Left) - 1, 0);
    return std::max(static_cast<int>(Channels().indexOf("Topography")), 0);
}

void TScopeChart::ShowCurves(const TChoice& choice)
{
    for (int series = 0; series < SeriesCount(); ++series)
        Series(series).Clear();

    // Bounded both ways: no channel beyond the series made by SetupSeries, and none that has not
    // arrived yet. A choice outside this range leaves the chart empty.
    const int channels = std::min(FChannelCount, static_cast<int>(Channels().size()));
    for (int channel = 0; channel < channels; ++channel) {
        if (channel != choice.Channel && !choice.AllChannels)
            continue;
        if (FRecording.Setup().Kind == ProcessKind::Tables)
            ShowLineTables(channel);
        else
            ShowMatrixLines(channel, choice);
    }
    // The channels have units of their own.
    if (choice.AllChannels)
        LeftAxis().SetTitle({});
}

void TScopeChart::ShowLineTables(int channel)
{
    const TRunSetup& run = FRecording.Setup();
    ShowTableColumns(channel, Table(run.ForwardName), channel + 1, {});
    if (run.Backward)
        ShowTableColumns(FChannelCount + channel, Table(run.BackwardName), channel + 1, "(bw)");
}

void TScopeChart::ShowTableColumns(int series, const TPTableData& table, int column, const QString& suffix)
{
    const TTableColumnInfo* info = table.GetColumnInfo(column);
    // A column that the table does not have leaves its series empty, as ShowCurves cleared it.
    if (!info)
        return;
    std::vector<TDPoint> points(table.GetNumRows());
    std::ranges::transform(table.GetColumn(0), table.GetColumn(column), points.begin(), [](double x, double y) {
        return TDPoint{x, y};
    });
    Series(series).SetPoints(std::move(points));
    Series(series).SetTitle(FixedText(info->ShortName) + suffix);
    BottomAxis().SetTitle(AxisTitle(*table.GetColumnInfo(0)));
    LeftAxis().SetTitle(AxisTitle(*info));
}

IZRDataField* TScopeChart::FindPartner(const IZRDataField* field) const
{
    if (!HasPartners())
        return nullptr;
    // The kind decides before the direction does: a two-pass run pairs with the lifted field even
    // if it also records backward.
    switch (FRecording.Setup().Kind) {
    case ProcessKind::TwoPass:
        return FindLiftField(field);
    case ProcessKind::Multilayer:
        return FindBackwardLayerField(field);
    default:
        return FindBackwardField(field);
    }
}

void TScopeChart::ShowMatrixLines(int channel, const TChoice& choice)
{
    const IZRDataSet* shown = FRecording.Shown();
    const QString type = Channels()[channel];
    IZRDataField* field = FRecording.Setup().Kind == ProcessKind::Multilayer
                              ? FindLayerFieldByType(shown, type, choice.Layer)
                              : shown->FindField(type, type);
    IZRDataField* partner = FindPartner(field);

    const int line = FRecording.CurrentLine();
    ShowMatrixLine(channel, field, line, LayerBaseName(field));
    ShowMatrixLine(FChannelCount + channel, partner, line, LayerBaseName(partner));
    // There is only one pair of series for the previous line, so it cannot serve several channels
    // at once.
    if (choice.PreviousLine && !choice.AllChannels) {
        ShowMatrixLine(FPrevLineSeries, field, line - 1, LayerBaseName(field) + "-prev");
        ShowMatrixLine(FPrevLineSeries + 1, partner, line - 1, LayerBaseName(partner) + "-prev");
    }
}

void TScopeChart::ShowMatrixLine(int series, IZRDataField* field, int line, const QString& title)
{
    const TPZRMatrixData matrix(field);
    const TLineSpan measured = FRecording.MeasuredLines();
    // Must stay ahead of every use of `series`: without partners the number passed for one belongs
    // to another curve or to none. With four channels, channel 0 would hit series 4, the previous
    // line's, and channel 1 the missing series 5. The range check also drops the line before the
    // first.
    if (!matrix || line < measured.First || line > measured.Last)
        return;
    const ScanPattern pattern = FRecording.Setup().Pattern;
    // A pattern that fills columns runs along Y within a line, so Y is then the chart's horizontal
    // axis.
    const TSPMAxisInfo& along = pattern.FillsColumns() ? matrix->GetYAxis() : matrix->GetXAxis();
    const std::vector<double> values = ReadScanLine(matrix, pattern, line, TSampleOrder::Scan);
    std::vector<TDPoint> points(values.size());
    for (int i = 0; i < std::ssize(values); ++i)
        points[i] = {AxisIndexToValue(along, i), values[i]};

    Series(series).SetPoints(std::move(points));
    Series(series).SetTitle(title);
    BottomAxis().SetTitle(AxisTitle(along));
    LeftAxis().SetTitle(AxisTitle(matrix->GetZAxis()));
}

} // namespace zr::afmclient
