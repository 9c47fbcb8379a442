#include "processing/filters/core/filter_cores.h"

#include "platform/data/data_set.h"
#include "processing/filters/core/matrix_filter.h"
#include "processing/filters/core/median_network.h"
#include "processing/filters/tests/plain_filters.h"

#include <gmock/gmock.h>

#include <random>

namespace zr::filters {
namespace {

using TSamples = std::vector<std::int32_t>;

/// Runs `filter` on `source` and answers the destination.
template <class Filter>
TSamples Filtered(TFilterTask task, const TSamples& source, Filter filter)
{
    TSamples destination(source.size());
    task.Source = source;
    task.Destination = destination;
    filter(task);
    return destination;
}

TEST(FilterCores, AgreeWithTheirDefinition)
{
    const TFilterTask shapes[] = {
        {70, 67, 3, 3, {0, 0, 70, 67}},
        {70, 67, 4, 5, {69, 60, -3, 2}},
        {70, 67, 11, 11, {0, 0, 69, 66}},
        {70, 67, 20, 3, {9, 5, 66, 65}, 2},
        {70, 9, 1, 1, {0, 0, 69, 8}},
        {70, 9, 61, 5, {0, 0, 69, 8}},
        {1, 40, 3, 3, {0, 0, 0, 39}},
        {3, 3, 5, 5, {0, 0, 2, 2}},
        {33, 31, 2000000000, 2000000000, {0, 0, 5, 3}},
    };
    std::mt19937 random(7);
    TFilterProgress progress;
    for (const std::int32_t bound : {3, 5000, std::numeric_limits<std::int32_t>::max()}) {
        for (const TFilterTask& shape : shapes) {
            SCOPED_TRACE(testing::Message() << shape.Fx << 'x' << shape.Fy << " within " << bound);
            TSamples source(shape.Nx * shape.Ny);
            std::ranges::generate(source, [&] { return std::uniform_int_distribution(-bound - 1, bound)(random); });

            EXPECT_EQ(Filtered(shape, source, [&](auto& task) { MedianFilterCore(progress, task); }),
                      Filtered(shape, source, PlainMedian));
            EXPECT_EQ(Filtered(shape, source, [&](auto& task) { PulseFilterCore(progress, task, 7); }),
                      Filtered(shape, source, [](auto& task) { PlainPulse(task, 7); }));
        }
    }
}

TEST(FilterCores, SmallSquareMediansAgreeOnEveryPath)
{
    // Fields of one or two windows, narrower than one run of lanes, a run and a bit, a strip of columns and a few
    // more; rectangles at the border and inside; samples near both ends of the integers, where a difference would
    // overflow.
    const TFilterTask shapes[] = {
        {3, 9, 5, 5, {0, 0, 2, 8}},       {9, 2, 3, 3, {0, 0, 8, 1}},       {2, 2, 3, 3, {0, 0, 1, 1}},
        {3, 3, 5, 5, {0, 0, 2, 2}},       {4, 7, 5, 5, {0, 0, 3, 6}},       {11, 6, 3, 3, {0, 0, 10, 5}},
        {11, 6, 4, 4, {0, 0, 10, 5}},     {139, 70, 3, 3, {0, 0, 138, 69}}, {139, 70, 5, 5, {0, 0, 138, 69}},
        {139, 70, 3, 3, {137, 69, 1, 0}}, {139, 70, 5, 5, {3, 1, 135, 66}}, {40, 30, 5, 5, {39, 0, 39, 29}},
        {261, 7, 3, 3, {0, 0, 260, 6}},   {262, 8, 5, 5, {0, 0, 261, 7}},
    };
    std::mt19937 random(11);
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [low, high] : {std::pair{-3, 3}, std::pair{lowest, highest}, std::pair{highest - 2, highest}}) {
        for (const TFilterTask& shape : shapes) {
            SCOPED_TRACE(testing::Message() << shape.Nx << " x " << shape.Ny << ", window " << shape.Fx << ", values "
                                            << low << " to " << high);
            TSamples source(shape.Nx * shape.Ny);
            std::ranges::generate(source, [&] { return std::uniform_int_distribution(low, high)(random); });
            const TSamples expected = Filtered(shape, source, PlainMedian);
            for (const TVectorPath path : {TVectorPath::Plain, TVectorPath::Wide}) {
                if (path == TVectorPath::Wide && TNetworkMedian::Fastest() != TVectorPath::Wide)
                    continue;
                ASSERT_TRUE(TNetworkMedian::Suits(shape));
                EXPECT_EQ(
                    Filtered(
                        shape, source,
                        [&](auto& task) {
                            std::ranges::copy(task.Source, task.Destination.begin());
                            TNetworkMedian median(path);
                            const TRect area = task.Area.ClampedTo(task.Nx, task.Ny);
                            for (int top = area.Top; top <= area.Bottom; top += 4)
                                median.FilterBand(task, {area.Left, top, area.Right, std::min(area.Bottom, top + 3)});
                        }),
                    expected)
                    << (path == TVectorPath::Wide ? "wide" : "plain");
            }
        }
    }
}

TEST(FilterCores, PulseRemovesASpikeAndLeavesFlatNegativeGround)
{
    TFilterProgress progress;
    const TFilterTask centre{3, 3, 3, 3, {1, 1, 1, 1}};
    const TSamples spiked{-3, -3, -3, -3, 900, -3, -3, -3, -3};
    EXPECT_EQ(Filtered(centre, spiked, [&](auto& task) { PulseFilterCore(progress, task, 7); }), TSamples(9, -3));
    Filtered(centre, spiked, [&](auto& task) {
        EXPECT_EQ(PulseFilterCore(progress, task, 7, 1), TFilterAnswer::IterationLimit);
        EXPECT_EQ(PulseFilterCore(progress, task, 0), TFilterAnswer::BadArguments);
        task.Area = {3, 0, 4, 2};
        EXPECT_EQ(MedianFilterCore(progress, task), TFilterAnswer::BadArguments);
    });
}

TEST(FilterCores, PulseRemovesASpikeAtTheBorderAsItDoesInside)
{
    TFilterProgress progress;
    const struct {
        const char* Place;
        int X;
        int Y;
        int Fx;
        int Ns;
    } spikes[] = {{"inside", 3, 2, 3, 7},
                  {"edge", 3, 0, 3, 7},
                  {"corner", 0, 4, 3, 7},
                  {"inside", 3, 2, 5, 23},
                  {"edge", 0, 2, 5, 23},
                  {"corner", 6, 0, 5, 23},
                  {"next to a corner", 1, 1, 5, 23},
                  {"corner", 0, 0, 4, 23}};
    for (const auto& [place, x, y, fx, ns] : spikes) {
        const TFilterTask task{7, 5, fx, fx, {0, 0, 6, 4}};
        TSamples spiked(7 * 5, 100);
        spiked[y * 7 + x] = 1000;
        EXPECT_EQ(Filtered(task, spiked, [&](auto& run) { PulseFilterCore(progress, run, ns); }), TSamples(7 * 5, 100))
            << place << " at " << x << ';' << y << ", window " << fx;
    }
}

TEST(MatrixFilter, KeepsSmallRealsAndWhatLiesOutsideTheRectangle)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPZRMatrixData matrix(TPMatrixDataBase::CreateZRMatrixData(dataSet, "Topography", "Topography", 5, 1, dt8r));
    const std::vector<double> heights{0.9, 0.1, 0.7, 1.0 / 3, 0.95};
    matrix->WriteRow(0, heights);

    EXPECT_FALSE(FilterMatrix(matrix, {}, [](double) { return true; }));
    EXPECT_EQ(matrix->ReadValues(), heights);

    using testing::DoubleNear;
    EXPECT_TRUE(FilterMatrix(matrix, {.Rect = TRect{2, 0, 1, 9}}, [](double) { return false; }));
    EXPECT_THAT(matrix->ReadValues(),
                testing::ElementsAre(0.9, DoubleNear(0.7, 1e-8), DoubleNear(1.0 / 3, 1e-8), 1.0 / 3, 0.95));
}

TEST(FilterNames, StateTheWindowAppliedAndTheRectangleWhereOneWasGiven)
{
    using enum TFilterKind;
    const struct {
        TFilterParameters Parameters;
        const char* Name;
        const char* Description;
    } cases[] = {
        {{.Kind = Median, .Fx = 4, .Fy = 6}, "Medium filter 5x7", "Medium filter 5x7"},
        {{.Kind = Pulse, .Fx = 20, .Fy = 20}, "Pulse filter 21x21", "Pulse filter 21x21"},
        {{.Kind = Median, .Fx = 1, .Fy = 3, .Rect = TRect{10, 20, 5, 2}},
         "Medium filter 1x3",
         "Medium filter 1x3 inside rect (5;2 - 10;20)"},
        {{.Kind = Pulse, .Fx = 3, .Fy = 3, .Rect = TRect{-4, -1, 99, 40}},
         "Pulse filter 3x3",
         "Pulse filter 3x3 inside rect (0;0 - 11;29)"},
    };
    for (const auto& [parameters, name, description] : cases) {
        EXPECT_EQ(ResultName(parameters), name);
        EXPECT_EQ(ResultDescription(parameters, 12, 30, {.Ny = 30, .FromTop = true}), description);
    }
    // With the Y axis counting up from the last row, the upper edge reads the higher row.
    EXPECT_EQ(ResultDescription(cases[2].Parameters, 12, 30, {.Ny = 30, .FromTop = false}),
              "Medium filter 1x3 inside rect (5;27 - 10;9)");
}

} // namespace
} // namespace zr::filters
