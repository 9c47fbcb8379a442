/*
 * Records the measurements that arrive as rows of matrices. When a run starts, the virtual
 * PrepareMonitor turns the document's settings into a setup and the recording begins with it;
 * after that, header messages add the matrices and data messages fill in their lines. The derived
 * classes change the setup, and one also sends a setting before it starts.
 */
#include "afmclient/processes/matrix_processes.h"

namespace zr::afmclient {

TProcScanMatrix::TProcScanMatrix(const TProcessContext& context, TProcessGroup group)
    : ITaskProc(context, group, "Process finished!")
{}

TRunSetup TProcScanMatrix::PrepareMonitor() const
{
    const TAfmDoc& doc = FContext.Doc;
    TRunSetup setup{.Name = "Scanning View 2D", .Pattern = {doc.IntValue(TDocCommon::Pattern)}};
    setup.TotalLines = setup.Pattern.LineCount(doc.IntValue(TDocArea::PointsX), doc.IntValue(TDocArea::PointsY));
    if (Group() == TProcessGroup::TwoPass) {
        setup.Kind = ProcessKind::TwoPass;
    } else if (Group() == TProcessGroup::Multilayer) {
        setup.Kind = ProcessKind::Multilayer;
        setup.LayerCount = doc.IntValue(TDocCommon::Layers);
        setup.Backward = doc.IsOn(TDocCommon::LayerBackward);
    } else {
        setup.Backward = doc.IsOn(TDocCommon::ScanBackward);
    }
    return setup;
}

void TProcScanMatrix::OnStarted(TByteReader)
{
    BeginRecording(PrepareMonitor());
}

void TProcScanMatrix::OnData(TProcessOp op, TByteReader body)
{
    if (op == TProcessOp::Headers) {
        if (const auto headers = ReadScanHeaders(body))
            OnHeaders(*headers);
    } else if (op == TProcessOp::Data) {
        if (const auto lines = ReadScanLines(body))
            FContext.Recording.AddLines(*lines);
    }
}

void TProcScanMatrix::OnHeaders(std::span<const TScanHeader> headers)
{
    // When the matrices are refused, Stop asks the instrument to end the run, which takes effect
    // from the master alone, and Abandon then ends it on this client. Lines still arriving under
    // the same run id are dropped, since the run no longer counts as started.
    if (FContext.Recording.AddMatrices(headers))
        return;
    Stop();
    Abandon(TRunEnd::Silent);
    FContext.Notices.Post(TNoticeKind::Error, "The scan needs more than 2 GiB of memory and cannot be recorded.");
}

TRunSetup TProcTribLine::PrepareMonitor() const
{
    return {.Name = "Tribometry",
            .Backward = FContext.Doc.IsOn(TDocCommon::TribBackward),
            .TotalLines = FContext.Doc.IntValue(TDocCommon::TribCycles),
            .ActualSize = true};
}

void TProcAFD::Start()
{
    // The same test as in the base Start, so that a call which cannot start a run sends no setting
    // either.
    if (CanStart())
        FContext.Doc.SendInt(TDocCommon::AfdFrequencyPoints, FContext.Doc.IntValue(TDocGenerator::SweepPoints));
    TProcScanMatrix::Start();
}

TRunSetup TProcAFD::PrepareMonitor() const
{
    return {.Name = "Dynamic force spectroscopy",
            .TotalLines = FContext.Doc.IntValue(TDocCommon::AfdDistancePoints),
            .ActualSize = true};
}

} // namespace zr::afmclient
