#pragma once

#include "api/types.h"

#include <atomic>
#include <functional>
#include <span>

namespace zr::filters {

enum class TFilterAnswer { Done = 0, Aborted = 1, BadArguments = 2, IterationLimit = 3 };

struct TFilterProgress {
    /// Asks the core to stop, also from another thread. The core clears it when it starts.
    std::atomic<bool> Abort = false;
    std::function<void(int first, int count)> OnStart;
    /// Before each row of the rectangle.
    std::function<void()> OnRow;
};

/// The span of a window of `size` samples, centred on its sample: an even size acts as the next odd one.
constexpr int WindowSpan(int size)
{
    return 2 * (size / 2) + 1;
}

/// What both filters work on. Every result is computed from `Source` alone.
struct TFilterTask {
    int Nx = 0;
    int Ny = 0;
    /// The window, centred on the sample. An even size acts as the next odd one, and at the border
    /// the window is cut to the matrix.
    int Fx = 3;
    int Fy = 3;
    /// In any order, and cut to the matrix. The samples outside it are copied.
    TRect Area;
    /// A sample is replaced only when its estimate differs from it by more.
    int Threshold = 0;
    std::span<const std::int32_t> Source;
    std::span<std::int32_t> Destination;

    int HalfWidth() const { return std::min(Fx / 2, Nx - 1); }
    int HalfHeight() const { return std::min(Fy / 2, Ny - 1); }
    const std::int32_t* SourceRow(int y) const { return &Source[static_cast<std::size_t>(y) * Nx]; }
    std::int32_t* DestinationRow(int y) const { return &Destination[static_cast<std::size_t>(y) * Nx]; }

    /// The samples that the windows of `part` reach.
    TRect WindowOf(const TRect& part) const
    {
        return TRect{part.Left - HalfWidth(), part.Top - HalfHeight(), part.Right + HalfWidth(),
                     part.Bottom + HalfHeight()}
            .ClampedTo(Nx, Ny);
    }
};

/// Writes the estimates of a band of the task's rectangle into the destination.
using TBandFilter = std::function<TFilterAnswer(const TFilterTask& task, const TRect& band)>;

/// What the filters share: checks the task, copies the source, hands `filter` the rectangle in bands
/// of `bandRows` rows and applies the threshold. A filter that `writesWholeBands` writes every sample
/// of a band that it answers done for, so only what lies outside the rectangle is copied before it
/// runs, and the rest of the rectangle when it is stopped.
TFilterAnswer FilterInBands(TFilterProgress& progress, TFilterTask task, int bandRows, const TBandFilter& filter,
                            bool writesWholeBands = false);

} // namespace zr::filters
