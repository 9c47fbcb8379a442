/*
 * Checks how a matrix keeps raw samples of several number types and shows them as heights, Scale *
 * (raw + Deskew) + StartPoint. The fixture builds a small matrix from raw numbers; the tests
 * write, convert or reshape it and read the heights back, in places through a second wrapper on
 * the same field, which must see the change too. Conversions run in place or on separate sample
 * blocks, whose header must go along with them.
 */
#include "platform/data/data_set.h"
#include "platform/data/matrix_data.h"
#include "platform/data/property.h"
#include "platform/data/sample_block.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace zr {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class MatrixData : public testing::Test {
protected:
    // The row count follows from the length of `raw`, which should fill whole rows: six samples
    // with `nx` 3 make two rows. Samples are written raw, so `z` affects only the heights read
    // from them.
    TPZRMatrixData Make(int nx, TDataType type, const std::vector<double>& raw, TSPMAxisInfo z = {})
    {
        const TSPMMatrixMinInfo info{.Nx = static_cast<std::uint16_t>(nx),
                                     .Ny = static_cast<std::uint16_t>(raw.size() / nx),
                                     .Z = z,
                                     .DataType = type};
        TPZRMatrixData matrix = TPMatrixDataBase::CreateZRMatrixData(FSet, "Topography", "Scan", info);
        for (int y = 0; y < info.Ny; ++y)
            matrix->WriteRawRow(y, std::span(raw).subspan(y * nx, nx));
        return matrix;
    }

    IH<TZRDataSet> FSet = TZRDataSet::Create();
};

TEST_F(MatrixData, RowsAndColumnsGoThroughTheZAxisAndStopAtTheEdges)
{
    TPZRMatrixData matrix = Make(3, dt2s, {1, 2, 3, 4, 5, 6}, {.Scale = 0.5, .StartPoint = 10, .Deskew = 2});
    std::vector<double> line(4, -1);
    // Reading starts at x = -1, so the first cell is outside and is set to 0, replacing its old
    // -1. Raw 4 then reads as 0.5 * (4 + 2) + 10 = 13.
    matrix->ReadRow(1, line, -1);
    EXPECT_THAT(line, ElementsAre(0, 13, 13.5, 14));
    matrix->ReadRawColumn(2, line, 1);
    EXPECT_THAT(line, ElementsAre(6, 0, 0, 0));

    // The 99s fall on rows -1 and 2 and are dropped. 9.7 gives (9.7 - 10) / 0.5 - 2 = -2.6, is
    // stored as -3 and reads back as 9.5; likewise 11.3 is stored as 1 and reads 11.5.
    matrix->WriteColumn(1, std::vector{99.0, 9.7, 11.3, 99.0}, -1);
    matrix->SetValue(3, 0, 99);
    EXPECT_THAT(matrix->ReadValues(), ElementsAre(11.5, 9.5, 12.5, 13, 11.5, 14));
    EXPECT_EQ(matrix->GetMatrixDataType(), dt2s);
}

TEST_F(MatrixData, WidensRatherThanWrapsOrClips)
{
    // An integer type gives way to dt4r where a float can hold the value, else to dt8r: 2147483649
    // needs 32 significant bits and a float has 24. Infinity fits a float, so dt4r is enough for
    // it.
    const std::tuple<TDataType, double, TDataType> cases[] = {
        {dt2us, 65535, dt2us}, {dt2us, -1, dt4r},  {dt1s, 128, dt4r},      {dt4s, 2147483649.0, dt8r},
        {dt1us, 1e300, dt8r},  {dt4r, 1e39, dt8r}, {dt2s, INFINITY, dt4r}, {dt4r, INFINITY, dt4r}};
    for (const auto& [type, value, widened] : cases) {
        TPZRMatrixData matrix = Make(3, type, {7, 8, 9});
        const TPZRMatrixData other = matrix->GetField();
        matrix->WriteRow(0, std::vector{5.0, value});
        EXPECT_EQ(other->GetMatrixDataType(), widened) << value;
        EXPECT_THAT(other->ReadValues(), ElementsAre(5, value, 9));
    }

    TPZRMatrixData matrix = Make(2, dt4us, {4294967295.0, 0});
    matrix->SetUpdating(true);
    matrix->SetValue(1, 0, 0.25);
    matrix->SetUpdating(false);
    EXPECT_THAT(matrix->ReadValues(), ElementsAre(4294967295.0, 0.25));
}

TEST_F(MatrixData, ConversionKeepsTheHeights)
{
    // Whole samples that span no more than the target's integers need only a shift, hence
    // tolerance 0: -100 to 155 is 255 steps, just what dt1us holds. Wider spans are spread over
    // the integers: 140000 / 255 is about 549 raw, or 1098 in height at Scale -2, so rounding
    // costs up to 549, within the 560 allowed.
    const struct {
        TDataType From;
        TDataType To;
        std::vector<double> Raw;
        double Tolerance;
    } cases[] = {{dt2us, dt4s, {0, 7, 65535}, 0},
                 {dt4r, dt1s, {-128, 3, 127}, 0},
                 {dt2us, dt2s, {0, 40001, 65535}, 0},
                 {dt2s, dt1us, {-100, 0, 155}, 0},
                 {dt4r, dt4s, {0.001, 0.37, 0.999}, 1e-9},
                 {dt8r, dt4us, {1e9 + 0.1, 1e9 + 0.25, 1e9 + 0.9}, 1e-6},
                 {dt8r, dt2s, {1e9 + 0.1, 1e9 + 0.25, 1e9 + 0.9}, 1e-4},
                 {dt4s, dt1us, {-70000, 5, 70000}, 560},
                 {dt8r, dt2us, {0.3, 0.3, 0.3}, 1e-12},
                 // Whole only at the top of the mantissa, and not quite whole just below it.
                 {dt8r, dt4s, {4503599627370496.0, 4503599627370497.0, 4503599627370499.0}, 0},
                 {dt4r, dt2s, {8388607.5, 8388600, 8388590}, 1e-3}};
    for (const auto& each : cases) {
        TPZRMatrixData matrix = Make(3, each.From, each.Raw, {.Scale = -2, .StartPoint = 3, .Deskew = 1});
        const std::vector<double> heights = matrix->ReadValues();
        ASSERT_TRUE(matrix->SetMatrixDataType(each.To));
        EXPECT_EQ(matrix->GetMatrixDataType(), each.To);
        EXPECT_THAT(matrix->ReadValues(), Pointwise(DoubleNear(each.Tolerance), heights));
    }

    // Long enough for the vector loops: a single fraction far in among whole heights is seen.
    for (const TDataType from : {dt4r, dt8r}) {
        std::vector<double> raw(300);
        std::iota(raw.begin(), raw.end(), -150.0);
        // Sample 211 goes from 61 to 61.5. Taken as whole, the block would lose that half; spread
        // over 65535 steps, its span of about 299 rounds by some 0.0023, well within 0.01.
        raw[211] += 0.5;
        TPZRMatrixData matrix = Make(3, from, raw);
        const std::vector<double> heights = matrix->ReadValues();
        ASSERT_TRUE(matrix->SetMatrixDataType(dt2s));
        EXPECT_THAT(matrix->ReadValues(), Pointwise(DoubleNear(0.01), heights)) << from;
    }
}

TEST_F(MatrixData, TinyRealsComeBackFromIntegersToAMillionthOfTheirRange)
{
    TPZRMatrixData matrix = Make(4, dt4r, {1.1e-9, 2.7e-9, -0.4e-9, 0});
    const std::vector<double> heights = matrix->ReadValues();
    TSPMMatrixMinInfo info = matrix->GetSPMMatrixMinInfo();
    // The conversion rewrites `info` to the axis of its result, so the next call can read the
    // integers correctly and SetSamples gets the axis that belongs to the new reals.
    const auto integers = TPMatrixDataBase::ConvertZRMatrixData<std::int32_t>(info, matrix->GetSamples());
    auto reals = TPMatrixDataBase::ConvertZRMatrixData(info, std::as_bytes(std::span(integers)), dt4r);
    ASSERT_TRUE(matrix->SetSamples(info, std::move(reals)));
    EXPECT_THAT(matrix->ReadValues(), Pointwise(DoubleNear(3e-15), heights));
}

TEST_F(MatrixData, RunsOfABlockConvertAsTheWholeBlockDoes)
{
    // Whole samples within the integers, whole ones that need a shift, fractions spread over the integers, and
    // NaN, which is held at the lowest height; on axes running either way.
    std::vector<double> waves(1000);
    for (std::size_t i = 0; i < waves.size(); ++i)
        waves[i] = std::sin(static_cast<double>(i) / 17) * 90 + (i % 97 == 0 ? NAN : 0);
    std::vector<double> whole(1000);
    std::iota(whole.begin(), whole.end(), 70000.0);
    for (const auto& [type, raw] :
         {std::pair{dt2s, std::vector<double>{5, -3, 7, 0, 2, 9}}, {dt4s, whole}, {dt4r, waves}, {dt8r, waves}}) {
        for (const float scale : {0.5F, -2.0F}) {
            const TPZRMatrixData matrix = Make(2, type, raw, {.Scale = scale});
            TSPMMatrixMinInfo header = matrix->GetSPMMatrixMinInfo();
            const auto all = TPMatrixDataBase::ConvertZRMatrixData<std::int16_t>(header, matrix->GetSamples());
            ASSERT_FALSE(all.empty()) << type;

            // `header` now describes the 16-bit result, so this starts again from the matrix's own
            // header. The whole block is given here because the runs must share one axis.
            const TSampleConversion conversion(matrix->GetSPMMatrixMinInfo(), matrix->GetSamples(), dt2s);
            ASSERT_TRUE(conversion);
            const TSPMAxisInfo& z = conversion.Info().Z;
            EXPECT_EQ(std::tie(z.Scale, z.StartPoint, z.Deskew, conversion.Info().DataType),
                      std::tie(header.Z.Scale, header.Z.StartPoint, header.Z.Deskew, header.DataType))
                << type;
            std::vector<std::int16_t> runs(all.size());
            for (std::size_t first = 0; first < runs.size(); first += 7) {
                const std::size_t count = std::min<std::size_t>(7, runs.size() - first);
                conversion.Convert(matrix->GetSamples(), first,
                                   std::as_writable_bytes(std::span(runs).subspan(first, count)));
            }
            EXPECT_EQ(runs, all) << type << ' ' << scale;
            const auto [lowest, highest] = std::ranges::minmax(all);
            EXPECT_EQ(conversion.ConvertedRange(), (TRange{static_cast<double>(lowest), static_cast<double>(highest)}));
        }
    }
    const TPZRMatrixData huge = Make(2, dt8r, {-1e300, 1e300});
    EXPECT_FALSE(TSampleConversion(huge->GetSPMMatrixMinInfo(), huge->GetSamples(), dt2s));
}

TEST_F(MatrixData, RefusesAConversionThatWouldLoseSamples)
{
    // SetMatrixDataType turns NaN away, although ConvertZRMatrixData accepts it and holds it at
    // the lowest height.
    EXPECT_FALSE(Make(2, dt4r, {1, NAN})->SetMatrixDataType(dt2s));
    EXPECT_FALSE(Make(2, dt8r, {1, 1e300})->SetMatrixDataType(dt4r));
    EXPECT_FALSE(Make(2, dt8r, {-1e300, 1e300})->SetMatrixDataType(dt4s));
    EXPECT_FALSE(Make(2, dt8r, {1, 2})->SetMatrixDataType(static_cast<TDataType>(8)));
}

TEST_F(MatrixData, ANewHeaderReshapesTheBlockForEveryWrapper)
{
    TPZRMatrixData matrix = Make(3, dt2us, {1, 2, 3, 4, 5, 6});
    const TPZRMatrixData other = matrix->GetField();
    // Samples keep their place and raw value: the third column goes, a third row of zeros comes,
    // and raw 1, 2, 4, 5 read ten times larger under the new Scale.
    ASSERT_TRUE(matrix->SetSPMMatrixMinInfo({.Nx = 2, .Ny = 3, .Z = {.Scale = 10}, .DataType = dt8r}));
    EXPECT_THAT(other->ReadValues(), ElementsAre(10, 20, 40, 50, 0, 0));
    EXPECT_FALSE(matrix->SetSPMMatrixMinInfo({}));

    // Changing Ny in the property itself leaves the sample block as it was. Row 800 is within the
    // claimed 900 rows but past the samples, so the read must give 0.
    TZRPropertyRef<TSPMMatrixMinInfo>(&matrix->GetField()->Properties(), MatrixInfoProperty).Data()->Ny = 900;
    EXPECT_FALSE(other);
    EXPECT_EQ(other->GetValue(1, 800), 0);
    EXPECT_FALSE(other->GetRange());
}

TEST_F(MatrixData, TheRangeCountsFiniteValuesOnly)
{
    const TPZRMatrixData matrix = Make(3, dt4r, {NAN, 2, INFINITY, -4, NAN, 1}, {.Scale = -1});
    EXPECT_EQ(matrix->GetRange(), (TRange{-2, 4}));
    // Corners may come in either order and lie outside: this covers columns 1 and 2 of both rows,
    // where only -2 and -1 are finite.
    EXPECT_EQ(matrix->GetRange(TRect{9, 9, 1, -5}), (TRange{-2, -1}));
    EXPECT_FALSE(matrix->GetRange(TRect{0, 0, 0, 0}));
}

} // namespace
} // namespace zr
