/*
 * Applies a filter to a matrix and words the name and description of the result. `FilterMatrix`
 * converts the samples to integers, lets a core write its estimates into a separate buffer, puts
 * back the samples near gaps and only then writes the changes to the matrix. Until that last step
 * the matrix is only read, which is why a stop or a refused task leaves it as it was.
 */
#include "processing/filters/core/matrix_filter.h"

#include "framework/core/holders.h"
#include "processing/filters/core/filter_cores.h"

#include <cmath>

namespace zr::filters {

namespace {

/// A sample without a value stands in the task as the lowest height, which must not leak into its
/// neighbours: every sample whose window holds one stays as it was.
void KeepSamplesNearGaps(const TPMatrixDataBase& matrix, const TFilterTask& task)
{
    const auto hasValue = [](double sample) { return std::isfinite(sample); };
    // A gap just outside the rectangle still lies in the windows of samples inside it, so the
    // reading reaches half a window further.
    const TRect read = task.WindowOf(task.Area);
    std::vector<double> row(read.Columns());
    for (int y = read.Top; y <= read.Bottom; ++y) {
        matrix.ReadRawRow(y, row, read.Left);
        const auto columnOf = [&](auto sample) { return read.Left + static_cast<int>(sample - row.begin()); };
        for (auto gap = row.begin(); (gap = std::find_if_not(gap, row.end(), hasValue)) != row.end();) {
            const int first = columnOf(gap);
            gap = std::find_if(gap, row.end(), hasValue);
            // Windows are symmetric, so the samples that see the gap are those that the gap's own
            // window covers: with `Fx` 3, a gap in columns 5 to 6 restores columns 4 to 7. Outside
            // the rectangle this copies the source over itself.
            const TRect kept = task.WindowOf({first, y, columnOf(gap) - 1, y});
            for (int keptY = kept.Top; keptY <= kept.Bottom; ++keptY)
                std::copy_n(task.SourceRow(keptY) + kept.Left, kept.Columns(), task.DestinationRow(keptY) + kept.Left);
        }
    }
}

/// `integerAxis` maps the task's integers to heights.
void WriteChanges(TPMatrixDataBase& matrix, const TFilterTask& task, const TSPMAxisInfo& integerAxis)
{
    const TSPMAxisInfo axis = matrix.GetZAxis();
    const bool rescaled = axis.Scale != integerAxis.Scale || axis.StartPoint != integerAxis.StartPoint
                          || axis.Deskew != integerAxis.Deskew;
    // Index 0 gives the offset and the ratio of the scales the factor: with scales 0.5 and 0.25
    // and an origin of 3, the integer 10 becomes 3 + 2 * 10 = 23.
    const double origin = rescaled ? AxisValueToIndex(axis, AxisIndexToValue(integerAxis, 0)) : 0;
    const double step = rescaled ? static_cast<double>(integerAxis.Scale) / axis.Scale : 1;

    std::vector<double> row(task.Area.Columns());
    for (int y = task.Area.Top; y <= task.Area.Bottom; ++y) {
        const std::int32_t* before = task.SourceRow(y) + task.Area.Left;
        const std::int32_t* after = task.DestinationRow(y) + task.Area.Left;
        matrix.ReadRawRow(y, row, task.Area.Left);
        // The comparison is between integers, so an unchanged sample keeps whatever fraction the
        // conversion dropped.
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = after[i] == before[i] ? row[i] : origin + step * after[i];
        matrix.WriteRawRow(y, row, task.Area.Left);
    }
}

} // namespace

namespace {

QString NameWithWindow(TFilterKind kind, int fx, int fy)
{
    // `Ns` is not part of the name, so two pulse results that differ only in it are named alike.
    return QString::asprintf(kind == TFilterKind::Median ? "Medium filter %dx%d" : "Pulse filter %dx%d", fx, fy);
}

} // namespace

QString ResultName(const TFilterParameters& parameters)
{
    return NameWithWindow(parameters.Kind, parameters.Fx, parameters.Fy);
}

QString FormerResultName(const TFilterParameters& parameters)
{
    return NameWithWindow(parameters.Kind, WindowSpan(parameters.Fx), WindowSpan(parameters.Fy));
}

QString ResultDescription(const TFilterParameters& parameters, int nx, int ny)
{
    QString description = ResultName(parameters);
    const int fx = WindowSpan(parameters.Fx);
    const int fy = WindowSpan(parameters.Fy);
    if (fx != parameters.Fx || fy != parameters.Fy)
        description += QString::asprintf(", window %dx%d applied", fx, fy);
    if (parameters.Rect) {
        const TRect fromTop = parameters.Rect->ClampedTo(nx, ny);
        const TRect fromBottom = TRowAxis{ny, false}.Shown(fromTop);
        description += QString::asprintf(" inside rect (%d;%d - %d;%d) from the top, (%d;%d - %d;%d) from the bottom",
                                         fromTop.Left, fromTop.Top, fromTop.Right, fromTop.Bottom, fromBottom.Left,
                                         fromBottom.Top, fromBottom.Right, fromBottom.Bottom);
    }
    return description;
}

std::optional<TFilterParameters> TFilterParameters::Read(TFilterKind kind, const TParameterList& items)
{
    TFilterParameters parameters{.Kind = kind, .Rect = items.RectValue(RectKey)};
    const auto read = [&items](const QString& key, int& size) {
        // A value that cannot be read becomes 0 and so fails the same test as a size below 1.
        size = items.IntValue(key, size).value_or(0);
        return size > 0;
    };
    // The median does not use `Ns`, so a bad one does not make it refuse the parameters.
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
                           .Area = matrix->ClampArea(parameters.Rect),
                           .Source = source,
                           .Destination = destination.Get()};

    TFilterProgress progress;
    // The count is taken before it grows, so 10 rows report 0 to 90 percent. `Abort` is only ever
    // set here, so a later false from `shouldStop` does not take a stop back.
    progress.OnRow = [&, rowsDone = 0]() mutable {
        if (shouldStop(100.0 * rowsDone++ / task.Area.Rows()))
            progress.Abort = true;
    };
    const TFilterAnswer answer = parameters.Kind == TFilterKind::Median
                                     ? MedianFilterCore(progress, task)
                                     : PulseFilterCore(progress, task, parameters.Ns);
    if (answer != TFilterAnswer::Done)
        return false;
    // Must come before `WriteChanges`, which takes any difference between destination and source
    // as a change to write.
    KeepSamplesNearGaps(*matrix, task);
    WriteChanges(*matrix, task, info.Z);
    return true;
}

} // namespace zr::filters
