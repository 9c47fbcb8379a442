/*
 * Runs three measurements: a scan line, a force curve at a point and a frequency sweep. The scan
 * line and a force curve started from the task open a recording in OnStarted, and OnData adds
 * tables to it. Other force curves and the sweep go straight to listeners through PointsReceived.
 * Bodies that cannot be read are dropped.
 */
#include "afmclient/processes/curve_processes.h"

namespace zr::afmclient {

namespace {

constexpr char CurveType[] = "Spectroscopy";
// It has to be the forward name with "(bw)" appended, because FindBackwardField looks for the
// partner that way.
constexpr char BackwardCurveName[] = "Spectroscopy(bw)";

bool AddCurveTable(IZRDataSet* dataSet, const QString& name, std::span<const TCurvePoint> points)
{
    const int rows = static_cast<int>(points.size());
    TPTableData table = TPTableData::CreateZRTableData(dataSet, CurveType, name, 3, rows);
    if (!table)
        return false;
    table.SetColumnInfo(0, MakeColumnInfo("Z", "Z", "nm"));
    table.SetColumnInfo(1, MakeColumnInfo("Deflection", "Defl", "nm"));
    table.SetColumnInfo(2, MakeColumnInfo("Phase", "Ph", "°"));
    // Z runs along the bottom, with deflection on the left axis and phase on the right.
    table.SetDefAxisIdx(TDefAxis::Bottom, 0);
    table.SetDefAxisIdx(TDefAxis::Left, 1);
    table.SetDefAxisIdx(TDefAxis::Right, 2);
    for (int row = 0; row < rows; ++row) {
        table.SetData(0, row, points[row].X);
        table.SetData(1, row, points[row].Y1);
        table.SetData(2, row, points[row].Y2);
    }
    return true;
}

} // namespace

TProcScanLine::TProcScanLine(const TProcessContext& context)
    : ITaskProc(context, TProcessGroup::ScanLine, "Scanning line finished!")
{}

void TProcScanLine::OnStarted(TByteReader)
{
    const bool backward = FContext.Doc.IsOn(TDocCommon::LineBackward);
    BeginRecording({.Kind = ProcessKind::Tables,
                    .Backward = backward,
                    .TotalLines = backward ? 2 : 1,
                    .TableType = "Scan line",
                    .ForwardName = "Forward",
                    .BackwardName = "Backward"});
}

void TProcScanLine::OnData(TProcessOp op, TByteReader body)
{
    const std::optional<TLineTable> table = ReadLineTable(body);
    // A body counts only if it is marked as data, can be read, and there is a storage to decode
    // its block.
    if (op != TProcessOp::Data || !table || !FStorage)
        return;
    FContext.Recording.AddTables(table->Index, [&](IZRDataSet* dataSet) {
        return static_cast<bool>(FStorage->LoadFromMemory(table->Block, dataSet));
    });
}

TProcFvsD::TProcFvsD(const TProcessContext& context)
    : ITaskProc(context, TProcessGroup::FvsD, "Scanning spectroscopy at point finished!")
{}

void TProcFvsD::StartFrom(TOrigin origin)
{
    if (!CanStart())
        return;
    const TAfmDoc& doc = FContext.Doc;
    const bool byLoad = doc.IsOn(TDocArea::ControlledParameter);
    const double present = byLoad ? FContext.Loads.GetSetPointPercent() : doc.State().Load;
    // Bounds that are not absolute are relative to the present state. Under load control with a
    // present 40 %, a top of -10 and a bottom of 20 become 30 and 60.
    const double offset = doc.IsOn(TDocArea::Absolute) ? 0 : present;
    const double startBound = doc.Value(byLoad ? TDocArea::TopLoad : TDocArea::CurveTop) + offset;
    const double endBound = doc.Value(byLoad ? TDocArea::BottomLoad : TDocArea::CurveBottom) + offset;

    // Remembered before the request, since OnStarted reads it to decide whether to record.
    FOrigin = origin;
    RequestStart(TByteWriter().Write<TOrigin>(origin).Write<double>(startBound).Write<double>(endBound));
}

void TProcFvsD::OnStarted(TByteReader)
{
    // A curve started from elsewhere opens no recording.
    if (FOrigin != TOrigin::Task)
        return;
    BeginRecording({.Kind = ProcessKind::Tables,
                    .Backward = true,
                    .TotalLines = 2,
                    .ShowsElapsedTime = false,
                    .TableType = CurveType,
                    .ForwardName = CurveType,
                    .BackwardName = BackwardCurveName});
}

void TProcFvsD::OnData(TProcessOp, TByteReader body)
{
    const std::optional<TForceCurve> curve = ReadForceCurve(body);
    if (!curve)
        return;
    // Listeners get the forward half alone; the backward half is kept only in a recording.
    if (!IsRecording())
        return PointsReceived(curve->Forward);
    // Both halves go in as one step under index 1, and if the forward table cannot be made, the
    // backward one is not tried.
    FContext.Recording.AddTables(1, [&curve](IZRDataSet* dataSet) {
        return AddCurveTable(dataSet, CurveType, curve->Forward)
               && AddCurveTable(dataSet, BackwardCurveName, curve->Backward);
    });
}

void TProcFreqSweep::Start()
{
    if (CanStart())
        RequestStart();
}

void TProcFreqSweep::OnData(TProcessOp, TByteReader body)
{
    // Nothing is stored, so a sweep that no one listens to is lost.
    if (const auto points = ReadSweepPoints(body))
        emit PointsReceived(*points);
}

} // namespace zr::afmclient
