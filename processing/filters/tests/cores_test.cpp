/*
 * Checks the filter cores against a slow reference on pseudo-random fields, then pins down spikes,
 * refused arguments, the matrix-level filter and the texts a result carries. Filtered is the
 * common path: it gives a task its own source and destination, runs a callable and hands back the
 * destination, so two implementations compare as plain vectors. The pulse tests rely on flat
 * ground, where one wrong sample breaks equality. The generators have fixed seeds, so a failing
 * case comes back on the next run.
 */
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
    // The rectangles are left, top, right, bottom. {69, 60, -3, 2} arrives with its sides swapped
    // and partly outside, and stands for columns 0 to 69 and rows 2 to 60. Even sizes such as 4
    // act as 5, and the window of 2000000000 takes in the whole 33x31 field from each sample, so a
    // position plus half a window must still fit an int.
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
    // A bound of 3 draws from the eight values -4 to 3 and so gives many ties; the largest bound
    // reaches the lowest integer, since -bound - 1 does not overflow there.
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
                // Bands shorter than the filter's own and taller, of an odd height.
                for (const int bandRows : {4, 13}) {
                    EXPECT_EQ(Filtered(shape, source,
                                       [&](auto& task) {
                                           // The bands cover the rectangle alone, so the samples
                                           // around it must be copied beforehand to match the
                                           // reference, which copies the source too.
                                           std::ranges::copy(task.Source, task.Destination.begin());
                                           TNetworkMedian median(path);
                                           // Clamping also orders the sides. Without it {137, 69,
                                           // 1, 0} would start at row 69 with a bottom of 0, and
                                           // the loop would not run at all.
                                           const TRect area = task.Area.ClampedTo(task.Nx, task.Ny);
                                           for (int top = area.Top; top <= area.Bottom; top += bandRows) {
                                               median.FilterBand(task, {area.Left, top, area.Right,
                                                                        std::min(area.Bottom, top + bandRows - 1)});
                                           }
                                       }),
                              expected)
                        << (path == TVectorPath::Wide ? "wide" : "plain") << " in bands of " << bandRows;
                }
            }
        }
    }
}

TEST(FilterCores, PulseRemovesASpikeAndLeavesFlatNegativeGround)
{
    TFilterProgress progress;
    const TFilterTask centre{3, 3, 3, 3, {1, 1, 1, 1}};
    const TSamples spiked{-3, -3, -3, -3, 900, -3, -3, -3, -3};
    // By the reference the estimate goes from 900 to 126, the mean of the spike and six
    // neighbours, then to -3, which a third pass confirms. Rounding is floor(-3 + 0.5) = -3;
    // truncating -2.5 would give -2.
    EXPECT_EQ(Filtered(centre, spiked, [&](auto& task) { PulseFilterCore(progress, task, 7); }), TSamples(9, -3));
    Filtered(centre, spiked, [&](auto& task) {
        EXPECT_EQ(PulseFilterCore(progress, task, 7, 1), TFilterAnswer::IterationLimit);
        EXPECT_EQ(PulseFilterCore(progress, task, 0), TFilterAnswer::BadArguments);
        // Columns 3 and 4 lie wholly to the right of a field whose last column is 2, so nothing is
        // left to filter.
        task.Area = {3, 0, 4, 2};
        EXPECT_EQ(MedianFilterCore(progress, task), TFilterAnswer::BadArguments);
    });
}

TEST(FilterCores, PulseRemovesASpikeAtTheBorderAsItDoesInside)
{
    // A 1000 spike on flat 100, at every corner, at each edge, next to a corner and inside, for the dialog's
    // windows (an even size acts as the next odd one) and every ns.
    TFilterProgress progress;
    int removedInside = 0;
    for (const int fx : {3, 4, 5, 7}) {
        for (const int fy : {3, 4, 5, 7}) {
            // The field reaches two half windows from its centre to each side, so the windows that
            // contain a centre spike are whole. Size 3 gives 5 samples, 4 and 5 give 9, 7 gives
            // 13.
            const int nx = fx / 2 * 4 + 1;
            const int ny = fy / 2 * 4 + 1;
            const TFilterTask task{nx, ny, fx, fy, {0, 0, nx - 1, ny - 1}};
            const auto removed = [&](int x, int y, int ns) {
                TSamples spiked(nx * ny, 100);
                spiked[y * nx + x] = 1000;
                return Filtered(task, spiked, [&](auto& run) { PulseFilterCore(progress, run, ns); })
                       == TSamples(nx * ny, 100);
            };
            for (int ns = 1; ns <= (fx / 2 * 2 + 1) * (fy / 2 * 2 + 1); ++ns) {
                // With ns equal to the whole window the spike is averaged in, for 3x3 (8 * 100 +
                // 1000) / 9 = 200, so there is no removal inside for the border to match.
                if (!removed(nx / 2, ny / 2, ns))
                    continue;
                ++removedInside;
                for (const int x : {0, 1, nx / 2, nx - 1}) {
                    for (const int y : {0, 1, ny / 2, ny - 1})
                        EXPECT_TRUE(removed(x, y, ns))
                            << "at " << x << ';' << y << ", " << fx << 'x' << fy << " ns " << ns;
                }
            }
        }
    }
    // Guards against an empty test: if nothing were removed inside, the checks above would be
    // skipped. The loops try 20 * 20 = 400 combinations of window and ns.
    EXPECT_GT(removedInside, 100);
}

TEST(MatrixFilter, KeepsSmallRealsAndWhatLiesOutsideTheRectangle)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPZRMatrixData matrix(TPMatrixDataBase::CreateZRMatrixData(dataSet, "Topography", "Topography", 5, 1, dt8r));
    const std::vector<double> heights{0.9, 0.1, 0.7, 1.0 / 3, 0.95};
    matrix->WriteRow(0, heights);

    // A progress callback that answers true stops the filter, which then reports false and leaves
    // the matrix as it was.
    EXPECT_FALSE(FilterMatrix(matrix, {}, [](double) { return true; }));
    EXPECT_EQ(matrix->ReadValues(), heights);

    using testing::DoubleNear;
    // The rectangle covers columns 1 and 2 once ordered and clamped. 0.7 is the middle of 0.9, 0.1
    // and 0.7, and 1/3 the middle of 0.1, 0.7 and 1/3; the columns outside must match exactly.
    EXPECT_TRUE(FilterMatrix(matrix, {.Rect = TRect{2, 0, 1, 9}}, [](double) { return false; }));
    EXPECT_THAT(matrix->ReadValues(),
                testing::ElementsAre(0.9, DoubleNear(0.7, 1e-8), DoubleNear(1.0 / 3, 1e-8), 1.0 / 3, 0.95));
}

TEST(FilterNames, KeepTheWindowAsGivenAndDescribeWhatWasApplied)
{
    using enum TFilterKind;
    // A name keeps the size as typed, the former name has the odd size in effect, and the
    // description mentions the window where the two differ. With 30 rows, rows 2 and 20 read 27
    // and 9 from the bottom.
    const struct {
        TFilterParameters Parameters;
        const char* Name;
        const char* FormerName;
        const char* Description;
    } cases[] = {
        {{.Kind = Median, .Fx = 4, .Fy = 6},
         "Medium filter 4x6",
         "Medium filter 5x7",
         "Medium filter 4x6, window 5x7 applied"},
        {{.Kind = Pulse, .Fx = 20, .Fy = 21},
         "Pulse filter 20x21",
         "Pulse filter 21x21",
         "Pulse filter 20x21, window 21x21 applied"},
        {{.Kind = Median, .Fx = 1, .Fy = 3, .Rect = TRect{10, 20, 5, 2}},
         "Medium filter 1x3",
         "Medium filter 1x3",
         "Medium filter 1x3 inside rect (5;2 - 10;20) from the top, (5;27 - 10;9) from the bottom"},
        {{.Kind = Pulse, .Fx = 6, .Fy = 3, .Rect = TRect{-4, -1, 99, 40}},
         "Pulse filter 6x3",
         "Pulse filter 7x3",
         "Pulse filter 6x3, window 7x3 applied inside rect (0;0 - 11;29) from the top, (0;29 - 11;0) from the bottom"},
    };
    for (const auto& [parameters, name, formerName, description] : cases) {
        EXPECT_EQ(ResultName(parameters), name);
        EXPECT_EQ(FormerResultName(parameters), formerName);
        EXPECT_EQ(ResultDescription(parameters, 12, 30), description);
    }
}

} // namespace
} // namespace zr::filters
