/*
 * Keeps the data of a measuring run in two parallel data sets, one as measured and one that can be
 * levelled, and offers the measured part when the run ends. `Begin` closes an open run and makes
 * new data sets, after which `AddMatrices` and `AddLines`, or `AddTables`, fill both. Lines and
 * tables alike pass through `CountLine`, which keeps the measured span and the progress up to
 * date. `End` cuts the matrices to the measured lines before it emits `HandedOver`. The shown
 * fields are derived from the raw ones, so that levelling can be switched at any time without
 * losing samples.
 */
#include "afmclient/processes/recording.h"

#include "afmclient/processes/channel_names.h"
#include "api/data_records.h"
#include "api/events.h"
#include "platform/data/data_set.h"
#include "platform/data/property.h"

#include <QDateTime>
#include <QTransform>

#include <utility>

namespace zr::afmclient {

namespace {

constexpr quint64 LargestRun = quint64{2} << 30;
constexpr char DataSetBaseName[] = "sr";

// Local time, read from the clock once, so that a change of minute or day cannot mix two moments.
// The braces forbid narrowing from int, hence the explicit casts.
TZRDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {static_cast<std::uint16_t>(now.date().year()),
            byte(now.date().month()),
            byte(now.date().day()),
            byte(now.time().hour()),
            byte(now.time().minute()),
            byte(now.time().second())};
}

} // namespace

// Both handles start on one empty data set, so `Shown` and `Raw` are not null before the first
// run. It takes the name "sr1", and the first run becomes "sr2".
TRecording::TRecording(TDataSetSource createDataSet)
    : FCreateDataSet(std::move(createDataSet)), FShown(TZRDataSet::Create().Get()), FRaw(FShown)
{
    FShown->SetName(MakeDataSetName(DataSetBaseName));
    FClock.start();
}

QString TRecording::MakeDataSetName(const QString& base)
{
    return base + QString::number(++FNameCounter);
}

void TRecording::PrepareDataSets()
{
    // One name and one time are taken before the loop, so that the pair of data sets agrees in
    // both and a run uses up a single number.
    const QString name = MakeDataSetName(DataSetBaseName);
    const TZRDateTime now = Now();
    for (IH<IZRDataSet>* dataSet : {&FShown, &FRaw}) {
        *dataSet = FCreateDataSet();
        (*dataSet)->SetName(name);
        *TZRPropertyRef<TZRDateTime>(&(*dataSet)->Properties(), DateTimeProperty, true).Data() = now;
    }
}

void TRecording::Begin(TRunSetup setup)
{
    // This must come first: `End` still needs the old setup, measured span and data sets, which
    // the next lines replace.
    End();
    PrepareDataSets();
    FSetup = std::move(setup);
    FMeasured = {};
    FCurrentLine = -1;
    FMatrixBytes = 0;
    FShownHandedOver = false;
    FRunning = true;
    FClock.start();
    emit Started();
}

std::optional<TRunOutcome> TRecording::End()
{
    // The flag falls before any signal goes out, so a receiver that calls `End` again gets nothing
    // and the data is handed over once.
    if (!std::exchange(FRunning, false))
        return std::nullopt;
    TRunOutcome outcome{
        .Total = FSetup.TotalLines, .ReachedEnd = FMeasured.Last >= FSetup.TotalLines - 1, .Name = FRaw->GetName()};
    if (!FMeasured.IsEmpty()) {
        KeepMeasuredLines();
        // Remembered for `SetLeveling`, which must not change a data set that the receiver now
        // owns.
        FShownHandedOver = !FSaveRawData;
        const IH<IZRDataSet> result = FSaveRawData ? FRaw : FShown;
        // The companions, such as the palettes, have seen the fields only while they were empty.
        result->SendEvent(ZRE_LOAD_STATE);
        result->ForEachField([](IZRDataField* field) { field->DataChanged(); });
        outcome.Kept = FMeasured.Count();
        emit HandedOver(result);
    }
    emit Ended();
    return outcome;
}

/// A run that ended early leaves only its measured part, in both data sets alike.
void TRecording::KeepMeasuredLines()
{
    if (FSetup.Kind == ProcessKind::Tables)
        return;
    // Scan lines are cut alike in each raw matrix and its shown counterpart, so the two keep the
    // same size.
    const ScanPattern pattern = FSetup.Pattern;
    bool cut = false;
    for (IZRDataField* raw : FRaw->ListFieldsOfKind(TFieldKind::Matrix)) {
        TPZRMatrixData rawMatrix(raw);
        const int nx = rawMatrix->GetNx();
        const int ny = rawMatrix->GetNy();
        const int lines = pattern.LineCount(nx, ny);
        // A matrix that is complete, or that has no line in the measured span, stays whole.
        if ((FMeasured.First == 0 && FMeasured.Last >= lines - 1) || FMeasured.First >= lines)
            continue;
        if (!cut) {
            // The area keeps the place of the part that was measured, as the fraction of the scan that it is.
            const TRect cells = pattern.Cells(FMeasured.First, std::min(FMeasured.Last, lines - 1), nx, ny);
            const QRectF part(1.0 * cells.Left / nx, 1.0 * cells.Top / ny, 1.0 * cells.Columns() / nx,
                              1.0 * cells.Rows() / ny);
            const QRectF& area = FSetup.Area;
            FSetup.Area = QTransform(area.width(), 0, 0, area.height(), area.left(), area.top()).mapRect(part);
        }
        cut = true;
        TPZRMatrixData shownMatrix(FindNamesake(FShown, raw));
        for (TPZRMatrixData* matrix : {&rawMatrix, &shownMatrix})
            if (*matrix)
                KeepScanLines(*matrix, pattern, FMeasured.First, FMeasured.Last);
    }
    if (!cut)
        return;
    FCurrentLine -= FMeasured.First;
    FMeasured = {0, FMeasured.Count() - 1};
    emit Rebuilt();
}

bool TRecording::AddMatrices(std::span<const TScanHeader> headers)
{
    // The whole batch is checked before a field is made, so a refusal leaves the data sets
    // untouched. The factor 2 stands for the raw and the shown copy.
    quint64 bytes = FMatrixBytes;
    for (const TScanHeader& header : headers)
        bytes += 2 * SampleBlockSize(header.Info);
    if (bytes > LargestRun)
        return false;

    for (const auto& [type, name, info] : headers) {
        // A header that arrives again leaves the field and its samples alone.
        if (FRaw->FindField(type, name))
            continue;
        const TPZRMatrixData raw = TPMatrixDataBase::CreateZRMatrixData(FRaw, type, name, info);
        if (!raw)
            continue;
        // The byte count is still 0 only for the run's first matrix, which sets the number of
        // lines: 256 x 128 samples give 128 lines by rows and 256 by columns.
        if (FMatrixBytes == 0)
            FSetup.TotalLines = FSetup.Pattern.LineCount(info.Nx, info.Ny);
        FMatrixBytes += 2 * SampleBlockSize(info);
        SyncMatrixData(TPMatrixDataBase::CreateZRMatrixData(FShown, type, name, info), raw);
    }
    emit MatricesAdded();
    return true;
}

void TRecording::AddLines(const TScanLines& lines)
{
    const ScanPattern pattern = FSetup.Pattern;
    // Records are checked in this first pass and written in a second, so a misfit leaves no line
    // half stored across the channels. The pointers refer into `lines`, which outlives them.
    std::vector<std::pair<TPZRMatrixData, const TLineRecord*>> targets;
    for (const TLineRecord& record : lines.Records) {
        const TPZRMatrixData raw = FRaw->FindField(record.Type, record.Name);
        if (!raw)
            continue;
        if (lines.Line >= pattern.LineCount(raw->GetNx(), raw->GetNy())
            || std::ssize(record.Samples) != pattern.LineLength(raw->GetNx(), raw->GetNy()))
            return;
        targets.emplace_back(raw, &record);
    }

    for (auto& [raw, record] : targets) {
        TPZRMatrixData shown = FindNamesake(FShown, raw->GetField());
        PutScanLine(raw, pattern, lines.Line, record->Samples);
        PutScanLine(shown, pattern, lines.Line, record->Samples);
        if (FLeveling)
            LevelScanLine(shown, lines.Line, pattern);
    }
    if (!targets.empty())
        CountLine(lines.Line);
}

void TRecording::AddTables(int index, const std::function<bool(IZRDataSet*)>& fill)
{
    // If either fill fails, the table is not counted and no signal goes out.
    if (!fill(FRaw) || !fill(FShown))
        return;
    SyncShownFields();
    CountLine(index);
}

void TRecording::CountLine(int line)
{
    // Both values are set before the signal, so receivers read the new state. The span only grows,
    // while the current line goes back to 0 when another layer or pass begins.
    FMeasured.Include(line);
    FCurrentLine = line;
    emit LineDone(line);
}

void TRecording::SetLeveling(bool on)
{
    if (std::exchange(FLeveling, on) == on)
        return;
    // The new data set gets copies of the raw fields; the sync below then levels them if levelling
    // is on.
    if (std::exchange(FShownHandedOver, false)) {
        FShown = TZRDataSet::Create().Get();
        for (IZRDataField* field : FRaw->ListFieldsByAge())
            field->CopyTo(FShown);
    }
    SyncShownFields();
    emit Rebuilt();
}

void TRecording::SyncShownFields()
{
    for (IZRDataField* raw : FRaw->ListFields()) {
        IZRDataField* shown = FindNamesake(FShown, raw);
        if (raw->GetKind() == TFieldKind::Matrix)
            SyncMatrixData(shown, raw);
        else if (raw->GetKind() == TFieldKind::Table)
            SyncTableData(shown, raw);
    }
}

// Starts from the raw samples each time, so that levelling never builds on levelled values and
// switching it off brings the measured ones back.
void TRecording::SyncMatrixData(TPZRMatrixData shown, const TPZRMatrixData& raw) const
{
    // The header comes with the samples, since levelling has changed the shown field's sample type.
    const std::span samples = raw->GetSamples();
    shown->SetSamples(raw->GetSPMMatrixMinInfo(), {samples.begin(), samples.end()});

    // Lines that are not measured yet are flat, and so come to lie at 0 among the levelled ones.
    const int lines = FLeveling ? FSetup.Pattern.LineCount(shown->GetNx(), shown->GetNy()) : 0;
    for (int line = 0; line < lines; ++line)
        LevelScanLine(shown, line, FSetup.Pattern);
}

void TRecording::SyncTableData(TPTableData shown, const TPTableData& raw) const
{
    CopyTableData(shown, raw);
    // Column 0 holds X, over which the others are fitted, and so stays as it is.
    for (int column = 1; FLeveling && column < shown.GetNumColumns(); ++column)
        LevelTableColumn(shown, 0, column);
}

void TLineSpans::Include(int line)
{
    // The first span that holds the line or ends just before it.
    const auto at = std::ranges::find_if(FSpans, [line](const TLineSpan& span) { return span.Last >= line - 1; });
    if (at == FSpans.end() || at->First > line + 1) {
        FSpans.insert(at, {line, line});
        return;
    }
    at->Include(line);
    // The line may close the gap to the next span.
    if (const auto next = std::next(at); next != FSpans.end() && next->First <= at->Last + 1) {
        at->Last = std::max(at->Last, next->Last);
        FSpans.erase(next);
    }
}

int TLineSpans::Count() const
{
    int count = 0;
    for (const TLineSpan& span : FSpans)
        count += span.Count();
    return count;
}

qint64 RemainingTime(qint64 elapsed, TLineSpan measured, int totalLines)
{
    return measured.IsEmpty() ? 0 : std::max(totalLines - 1 - measured.Last, 0) * elapsed / measured.Count();
}

} // namespace zr::afmclient
