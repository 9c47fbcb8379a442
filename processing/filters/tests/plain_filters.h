/*
 * Computes the reference results the slow way: PlainFilter copies the source, gathers the window
 * around each sample of the clamped rectangle, and stores what an estimate callable returns when
 * it is far enough from the sample. PlainMedian and PlainPulse supply that callable, which may
 * reorder the window because it is refilled for the next sample.
 */
#pragma once

#include "processing/filters/core/filter_task.h"

#include <cmath>

// The filters as they are defined, window by window: the reference of the tests and the benchmark.

namespace zr::filters {

template <class Estimate>
void PlainFilter(const TFilterTask& task, Estimate estimate)
{
    std::ranges::copy(task.Source, task.Destination.begin());
    const TRect area = task.Area.ClampedTo(task.Nx, task.Ny);
    std::vector<std::int32_t> window;
    for (int y = area.Top; y <= area.Bottom; ++y) {
        for (int x = area.Left; x <= area.Right; ++x) {
            window.clear();
            for (int row = std::max(0, y - task.Fy / 2); row <= std::min(task.Ny - 1, y + task.Fy / 2); ++row) {
                window.insert(window.end(), task.SourceRow(row) + std::max(0, x - task.Fx / 2),
                              task.SourceRow(row) + std::min(task.Nx, x + task.Fx / 2 + 1));
            }
            // The sample is 64-bit so that the difference of two values at opposite ends of the
            // 32-bit range does not overflow.
            const std::int64_t sample = task.SourceRow(y)[x];
            if (const std::int32_t value = estimate(window, sample); std::abs(value - sample) > task.Threshold)
                task.DestinationRow(y)[x] = value;
        }
    }
}

inline void PlainMedian(const TFilterTask& task)
{
    PlainFilter(task, [](std::vector<std::int32_t>& window, std::int64_t) {
        // An even count takes the upper of the two middle values: index 2 of 4.
        std::nth_element(window.begin(), window.begin() + std::ssize(window) / 2, window.end());
        return window[window.size() / 2];
    });
}

inline void PlainPulse(const TFilterTask& task, int ns)
{
    const double wholeWindow = static_cast<double>(task.Fx / 2 * 2 + 1) * (task.Fy / 2 * 2 + 1);
    PlainFilter(task, [&](std::vector<std::int32_t>& window, std::int64_t sample) {
        std::sort(window.begin(), window.end());
        // A window cut by the border to no more than ns values averages all of them but one.
        const auto values = static_cast<double>(window.size());
        // At a corner a 3x3 window holds 4 values; with ns 7 the run is 3, which can leave a spike
        // out.
        const double runLength = values < wholeWindow && values <= ns ? std::max(1.0, values - 1) : ns;
        const int last = static_cast<int>(window.size()) - 1;
        std::vector<int> runsSeen;
        for (auto estimate = static_cast<double>(sample);;) {
            int low = 0;
            while (low < last && window[low] < std::floor(estimate + 0.5)
                   && window[low + 1] <= std::floor(estimate + 0.5))
                ++low;
            int high = low;
            double sum = window[low];
            while (high - low + 1 < runLength && (low > 0 || high < last)) {
                // The run grows towards the nearer neighbour, and upwards on a tie.
                const bool down =
                    high == last
                    || (low > 0 && std::abs(estimate - window[low - 1]) < std::abs(estimate - window[high + 1]));
                sum += window[down ? --low : ++high];
            }
            const double mean = sum / (high - low + 1);
            // The run length is fixed for the window, so a start seen before would repeat the same
            // means without end.
            if (std::abs(mean - estimate) < 0.5 || std::ranges::count(runsSeen, low) > 0)
                return static_cast<std::int32_t>(std::floor(mean + 0.5));
            runsSeen.push_back(low);
            estimate = mean;
        }
    });
}

} // namespace zr::filters
