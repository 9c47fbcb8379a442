#include "processing/filters/core/matrix_filter.h"

#include "framework/core/holders.h"
#include "processing/filters/core/filter_cores.h"

namespace zr::filters {

namespace {

/// `integerAxis` maps the task's integers to heights.
void WriteChanges(TPMatrixDataBase& matrix, const TFilterTask& task, const TSPMAxisInfo& integerAxis)
{
    const TSPMAxisInfo axis = matrix.GetZAxis();
    const bool rescaled = axis.Scale != integerAxis.Scale || axis.StartPoint != integerAxis.StartPoint
                          || axis.Deskew != integerAxis.Deskew;
    const double origin = rescaled ? AxisValueToIndex(axis, AxisIndexToValue(integerAxis, 0)) : 0;
    const double step = rescaled ? static_cast<double>(integerAxis.Scale) / axis.Scale : 1;

    std::vector<double> row(task.Area.Columns());
    for (int y = task.Area.Top; y <= task.Area.Bottom; ++y) {
        const std::int32_t* before = task.SourceRow(y) + task.Area.Left;
        const std::int32_t* after = task.DestinationRow(y) + task.Area.Left;
        matrix.ReadRawRow(y, row, task.Area.Left);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = after[i] == before[i] ? row[i] : origin + step * after[i];
        matrix.WriteRawRow(y, row, task.Area.Left);
    }
}

} // namespace

std::optional<TFilterParameters> TFilterParameters::Read(TFilterKind kind, const TParameterList& items)
{
    TFilterParameters parameters{.Kind = kind, .Rect = items.RectValue(RectKey)};
    const auto read = [&items](const QString& key, int& size) {
        size = items.IntValue(key, size).value_or(0);
        return size > 0;
    };
    if (read(FxKey, parameters.Fx) && read(FyKey, parameters.Fy)
        && (kind == TFilterKind::Median || read(NsKey, parameters.Ns)))
        return parameters;
    return std::nullopt;
}

bool FilterMatrix(TPZRMatrixData& matrix, const TFilterParameters& parameters,
                  const std::function<bool(double percent)>& shouldStop)
{
    TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
    const std::vector source = TPMatrixDataBase::ConvertZRMatrixData<std::int32_t>(info, matrix->GetSamples());
    const SPA<std::int32_t> destination(source.size());
    const TFilterTask task{.Nx = info.Nx,
                           .Ny = info.Ny,
                           .Fx = parameters.Fx,
                           .Fy = parameters.Fy,
                           .Area =
                               parameters.Rect.value_or(TRect::OfSize(info.Nx, info.Ny)).ClampedTo(info.Nx, info.Ny),
                           .Source = source,
                           .Destination = destination.Get()};

    TFilterProgress progress;
    progress.OnRow = [&, rowsDone = 0]() mutable {
        if (shouldStop(100.0 * rowsDone++ / task.Area.Rows()))
            progress.Abort = true;
    };
    const TFilterAnswer answer = parameters.Kind == TFilterKind::Median
                                     ? MedianFilterCore(progress, task)
                                     : PulseFilterCore(progress, task, parameters.Ns);
    if (answer != TFilterAnswer::Done)
        return false;
    WriteChanges(*matrix, task, info.Z);
    return true;
}

} // namespace zr::filters
