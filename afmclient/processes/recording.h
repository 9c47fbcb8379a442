#pragma once

#include "afmclient/processes/process_messages.h"
#include "afmclient/processes/scan_line.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace zr::afmclient {

/// How a run's fields are arranged.
enum class ProcessKind {
    /// A forward and a backward table, with X in column 0 and a channel in each further one.
    Tables,
    /// A matrix for each channel, with "(bw)" partners for backward data.
    Matrices,
    /// With "(lift)" partners.
    TwoPass,
    /// A matrix for each channel and layer, with "(bw)" partners for backward data.
    Multilayer,
};

/// How a run came to its end.
enum class TRunEnd {
    /// The instrument reported it.
    Finished,
    /// After STOP here.
    Stopped,
    /// Another run began.
    Superseded,
    /// The connection to the control module closed.
    Disconnected,
    /// With nobody to tell: the program quits, or the run could not be recorded.
    Silent,
};

/// What a run left when it ended.
struct TRunOutcome {
    /// The lines or tables handed over, of the `Total` planned.
    int Kept = 0;
    int Total = 0;
    /// Whether the last of them arrived.
    bool ReachedEnd = false;
    /// That of the run's data sets, whose number is taken whether or not they are handed over.
    QString Name;
};

/// What is known of a run at its start.
struct TRunSetup {
    TProcessGroup Process = TProcessGroup::None;
    ProcessKind Kind = ProcessKind::Matrices;
    /// The scan view's caption.
    QString Name;
    int AfmMode = 0;
    ScanPattern Pattern;
    bool Backward = false;
    int LayerCount = 1;
    /// As the parameters promise; matrix headers correct it.
    int TotalLines = 0;
    /// Whether the images are shown at one pixel a sample.
    bool ActualSize = false;
    /// What the user is told when the run ends.
    QString FinishedText;
    bool ShowsElapsedTime = true;
    /// In the scanner's range.
    QRectF Area;
    double SetPointPercent = 0;

    QString TableType;
    QString ForwardName;
    QString BackwardName;
};

/// The scan lines `First` to `Last`, counted from 0; empty at first.
struct TLineSpan {
    int First = 0;
    int Last = -1;

    bool IsEmpty() const { return Last < First; }
    int Count() const { return Last - First + 1; }
    void Include(int line)
    {
        *this = IsEmpty() ? TLineSpan{line, line} : TLineSpan{std::min(First, line), std::max(Last, line)};
    }
};

/// Scan lines as the fewest spans that hold them and no other line, in order. A run of several layers or passes
/// starts again at line 0, and the lines on either side of that stay apart.
class TLineSpans {
public:
    void Include(int line);
    bool IsEmpty() const { return FSpans.empty(); }
    /// Each line once.
    int Count() const;
    const std::vector<TLineSpan>& Spans() const { return FSpans; }

private:
    std::vector<TLineSpan> FSpans;
};

/// The data of the present run, or of the last one, in two data sets. The raw one keeps the samples as measured.
/// The shown one holds the same fields, at all times either all levelled line by line or all as measured.
class TRecording : public QObject {
    Q_OBJECT

public:
    using TDataSetSource = std::function<IH<IZRDataSet>()>;

    explicit TRecording(TDataSetSource createDataSet);

    /// Ends a run that is still open, and starts one with new data sets.
    void Begin(TRunSetup setup);
    /// Offers what was measured through `HandedOver`; a run without a line offers nothing. Answers what is
    /// left of the run that was open, or nothing where none was.
    std::optional<TRunOutcome> End();

    /// False, and no field is made, when the run's matrices would take more than 2 GiB.
    bool AddMatrices(std::span<const TScanHeader> headers);
    /// Records of unknown fields are skipped. If one does not fit its matrix, none is written.
    void AddLines(const TScanLines& lines);
    /// `fill` adds the tables to each of the two data sets in turn, or answers false.
    void AddTables(int index, const std::function<bool(IZRDataSet*)>& fill);

    /// A data set that was handed over stays as it is: the shown one is then replaced by a new one.
    void SetLeveling(bool on);
    void SetSaveRawData(bool on) { FSaveRawData = on; }

    bool IsRunning() const { return FRunning; }
    bool IsRunning(TProcessGroup process) const { return FRunning && FSetup.Process == process; }
    const TRunSetup& Setup() const { return FSetup; }
    /// Never null.
    IZRDataSet* Shown() const { return FShown; }
    IZRDataSet* Raw() const { return FRaw; }

    /// A client that joins a run in its middle lacks the first lines.
    TLineSpan MeasuredLines() const { return FMeasured; }
    /// The line or table that arrived last; -1 before the first.
    int CurrentLine() const { return FCurrentLine; }
    qint64 ElapsedSeconds() const { return FClock.elapsed() / 1000; }

signals:
    void Started();
    void MatricesAdded();
    void LineDone(int line);
    /// The values of all shown fields have changed, and `Shown` may be another data set.
    void Rebuilt();
    /// The raw or the shown data set is complete, and the receiver's to keep. `Ended` follows.
    void HandedOver(zr::IZRDataSet* dataSet);
    void Ended();

private:
    QString MakeDataSetName(const QString& base);
    void PrepareDataSets();
    void SyncShownFields();
    void SyncMatrixData(TPZRMatrixData shown, const TPZRMatrixData& raw) const;
    void SyncTableData(TPTableData shown, const TPTableData& raw) const;
    void CountLine(int line);
    void KeepMeasuredLines();

    TDataSetSource FCreateDataSet;
    int FNameCounter = 0;
    IH<IZRDataSet> FShown;
    IH<IZRDataSet> FRaw;

    TRunSetup FSetup;
    QElapsedTimer FClock;
    TLineSpan FMeasured;
    int FCurrentLine = -1;
    quint64 FMatrixBytes = 0;
    bool FRunning = false;
    bool FShownHandedOver = false;
    bool FLeveling = false;
    bool FSaveRawData = false;
};

/// The time for the lines still to come, at the pace of those that took `elapsed`.
qint64 RemainingTime(qint64 elapsed, TLineSpan measured, int totalLines);

} // namespace zr::afmclient
