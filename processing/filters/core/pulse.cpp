#include "processing/filters/core/filter_cores.h"
#include "processing/filters/core/sorted_window.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace zr::filters {

namespace {

using TSorted = std::span<const std::int32_t>;

/// The first value that equals `estimate`, else the last one below it.
std::size_t CentreOf(TSorted window, std::int32_t estimate)
{
    const auto found = std::ranges::lower_bound(window, estimate);
    const bool equal = found != window.end() && *found == estimate;
    return found - window.begin() - (equal ? 0 : 1);
}

/// The run of `length` values that grows from `centre` towards those nearest to `estimate`; a tie grows upwards.
TSorted NearestRun(TSorted window, std::size_t centre, double estimate, std::size_t length)
{
    std::size_t low = centre;
    std::size_t high = centre;
    while (high - low + 1 < length && low > 0 && high + 1 < window.size()) {
        if (std::abs(estimate - window[low - 1]) < std::abs(estimate - window[high + 1]))
            --low;
        else
            ++high;
    }
    return window.subspan(std::min(low, window.size() - length), length);
}

class TPulseEstimator {
public:
    TPulseEstimator(const TFilterTask& task, int ns, int maxIterations)
        : FRunLength(ns), FFullWindow(static_cast<double>(WindowSpan(task.Fx)) * WindowSpan(task.Fy)),
          FMaxIterations(maxIterations)
    {}

    /// Nothing when it would take more passes than allowed.
    std::optional<std::int32_t> Estimate(TSorted window, std::int32_t sample)
    {
        const std::size_t length = RunLength(window.size());
        double estimate = sample;
        std::int32_t rounded = sample;
        FRunsSeen.clear();
        while (FMaxIterations <= 0 || std::ssize(FRunsSeen) < FMaxIterations) {
            const TSorted run = NearestRun(window, CentreOf(window, rounded), estimate, length);
            const auto sum = std::accumulate(run.begin(), run.end(), std::int64_t{0});
            const double start = std::exchange(estimate, static_cast<double>(sum) / static_cast<double>(length));
            rounded = static_cast<std::int32_t>(std::floor(estimate + 0.5));

            // A run that comes up again would do so for ever.
            if (std::abs(start - estimate) < 0.5 || std::ranges::find(FRunsSeen, run.data()) != FRunsSeen.end())
                return rounded;
            FRunsSeen.push_back(run.data());
        }
        return std::nullopt;
    }

private:
    /// A window cut by the border keeps ns while it holds more than ns values, and otherwise averages all
    /// but one of them: the one left out is a lone spike, which a mean over the whole cut window would keep.
    std::size_t RunLength(std::size_t values) const
    {
        if (static_cast<double>(values) >= FFullWindow || values > FRunLength)
            return std::min(FRunLength, values);
        return std::max<std::size_t>(values - 1, 1);
    }

    std::size_t FRunLength;
    double FFullWindow;
    int FMaxIterations;
    std::vector<const std::int32_t*> FRunsSeen;
};

} // namespace

TFilterAnswer PulseFilterCore(TFilterProgress& progress, const TFilterTask& task, int ns, int maxIterations)
{
    if (ns <= 0)
        return TFilterAnswer::BadArguments;
    TPulseEstimator estimator(task, ns, maxIterations);
    return FilterInBands(progress, task, 1, [&](const TFilterTask& checked, const TRect& row) {
        TSortedWindow window(checked, row.Left, row.Top);
        for (int x = row.Left; x <= row.Right; ++x, window.StepRight()) {
            const auto estimate = estimator.Estimate(window.Values(), checked.SourceRow(row.Top)[x]);
            if (!estimate)
                return TFilterAnswer::IterationLimit;
            checked.DestinationRow(row.Top)[x] = *estimate;
        }
        return TFilterAnswer::Done;
    });
}

} // namespace zr::filters
