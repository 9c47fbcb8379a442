/*
 * Computes the median in the first of three ways that suits the task: fixed networks for small
 * square windows, then ranks, then a sorted window that slides along each row. All run through
 * `FilterInBands`, and only the networks spare it the full copy of the source.
 */
#include "processing/filters/core/filter_cores.h"
#include "processing/filters/core/median_network.h"
#include "processing/filters/core/median_ranks.h"
#include "processing/filters/core/sorted_window.h"

#include <memory>

namespace zr::filters {

TFilterAnswer MedianFilterCore(TFilterProgress& progress, const TFilterTask& task)
{
    const auto inBands = [&](int bandRows, auto filterBand, bool writesWholeBands = false) {
        return FilterInBands(
            progress, task, bandRows,
            [&](const TFilterTask& checked, const TRect& band) {
                filterBand(checked, band);
                return TFilterAnswer::Done;
            },
            writesWholeBands);
    };

    if (TNetworkMedian::Suits(task))
        return inBands(TNetworkMedian::BandRows(task), std::bind_front(&TNetworkMedian::FilterBand, TNetworkMedian()),
                       true);
    // The bound filter is move-only, which `std::function` would refuse; it works because the
    // lambda in `inBands` holds it by reference.
    if (TRankMedian::Suits(task))
        return inBands(TRankMedian::BandRows(task),
                       std::bind_front(&TRankMedian::FilterBand, std::make_unique<TRankMedian>()));
    return inBands(1, [](const TFilterTask& checked, const TRect& row) {
        TSortedWindow window(checked, row.Left, row.Top);
        // An even count takes the upper middle: 6 values give index 3.
        for (int x = row.Left; x <= row.Right; ++x, window.StepRight())
            checked.DestinationRow(row.Top)[x] = window.Values()[window.Values().size() / 2];
    });
}

} // namespace zr::filters
