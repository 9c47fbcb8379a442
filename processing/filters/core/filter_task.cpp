/*
 * Runs a filter over the task's rectangle band by band. The task is checked and cut to the matrix,
 * the destination gets the samples that the filter may leave unwritten, and each band is reported,
 * filtered and held against the threshold. A stop takes effect between bands, so a larger
 * `bandRows` means a later answer to it.
 */
#include "processing/filters/core/filter_task.h"

#include <cstdlib>

namespace zr::filters {

namespace {

bool IsValid(const TFilterTask& task)
{
    const TRect area = task.Area.Ordered();
    // In 64 bits, since the count of 50000 x 50000 samples would overflow an int.
    const auto count = static_cast<std::int64_t>(task.Nx) * task.Ny;
    return task.Nx > 0 && task.Ny > 0 && task.Fx > 0 && task.Fy > 0 && std::ssize(task.Source) == count
           && std::ssize(task.Destination) == count && area.Right >= 0 && area.Bottom >= 0 && area.Left < task.Nx
           && area.Top < task.Ny;
}

void KeepSamplesWithinThreshold(const TFilterTask& task, const TRect& band)
{
    for (int y = band.Top; y <= band.Bottom; ++y) {
        const std::int32_t* source = task.SourceRow(y);
        std::int32_t* estimates = task.DestinationRow(y);
        for (int x = band.Left; x <= band.Right; ++x) {
            // The difference of two 32-bit values can need 33 bits. One equal to the threshold
            // still restores the sample.
            if (std::abs(std::int64_t{estimates[x]} - source[x]) <= task.Threshold)
                estimates[x] = source[x];
        }
    }
}

} // namespace

TFilterAnswer FilterInBands(TFilterProgress& progress, TFilterTask task, int bandRows, const TBandFilter& filter,
                            bool writesWholeBands)
{
    if (!IsValid(task))
        return TFilterAnswer::BadArguments;
    task.Area = task.Area.ClampedTo(task.Nx, task.Ny);
    // Cleared before the callbacks run, so that a stop asked for in `OnStart` counts.
    progress.Abort = false;
    const auto copyRows = [&](int first, int last, int left, int right) {
        for (int y = first; y <= last; ++y)
            std::copy(task.SourceRow(y) + left, task.SourceRow(y) + right + 1, task.DestinationRow(y) + left);
    };
    const TRect& area = task.Area;
    if (writesWholeBands) {
        // Where the rectangle touches the border, the range is empty, such as columns 0 to -1, and
        // nothing is copied.
        copyRows(0, area.Top - 1, 0, task.Nx - 1);
        copyRows(area.Bottom + 1, task.Ny - 1, 0, task.Nx - 1);
        copyRows(area.Top, area.Bottom, 0, area.Left - 1);
        copyRows(area.Top, area.Bottom, area.Right + 1, task.Nx - 1);
    } else {
        std::ranges::copy(task.Source, task.Destination.begin());
    }
    if (progress.OnStart)
        progress.OnStart(0, task.Ny);

    for (int top = task.Area.Top; top <= task.Area.Bottom; top += bandRows) {
        const TRect band{task.Area.Left, top, task.Area.Right, std::min(top + bandRows - 1, task.Area.Bottom)};
        for (int row = 0; row < band.Rows() && progress.OnRow; ++row)
            progress.OnRow();
        if (progress.Abort) {
            // The bands already done keep their estimates; this one and those below get the
            // source.
            if (writesWholeBands)
                copyRows(band.Top, area.Bottom, area.Left, area.Right);
            return TFilterAnswer::Aborted;
        }
        const TFilterAnswer answer = filter(task, band);
        if (task.Threshold > 0)
            KeepSamplesWithinThreshold(task, band);
        if (answer != TFilterAnswer::Done)
            return answer;
    }
    return TFilterAnswer::Done;
}

} // namespace zr::filters
