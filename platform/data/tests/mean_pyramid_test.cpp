/*
 * Checks a pyramid of means in which each level halves the one below, rounding odd sizes up: 5 x
 * 3, 3 x 2, 2 x 1, 1 x 1. Levels are made when read and then kept, so whoever changes the samples
 * must report it before reading again.
 */
#include "platform/data/mean_pyramid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zr {
namespace {

/// A 5 x 3 matrix with a NaN, read from a vector that the test may change.
struct TPyramidFixture {
    static constexpr int Nx = 5;
    static constexpr int Ny = 3;
    std::vector<double> Samples{1,  2,  3,  4,   5, //
                                3,  4,  5,  NAN, 7, //
                                10, 20, 30, 40,  50};
    int Reads = 0;
    // The reader holds `this`, so a copied fixture would go on reading the samples of the first
    // one.
    TMeanPyramid Pyramid{Nx, Ny, [this](int row, int column, std::span<double> values) {
                             ++Reads;
                             std::copy_n(Samples.begin() + row * Nx + column, values.size(), values.begin());
                         }};

    std::vector<double> Row(int level, int row)
    {
        std::vector<double> values(Pyramid.Nx(level));
        Pyramid.ReadRow(level, row, 0, values);
        return values;
    }
};

TEST(MeanPyramid, EachCellIsTheMeanOfTheFiniteSamplesItCovers)
{
    TPyramidFixture fixture;
    const TMeanPyramid& pyramid = fixture.Pyramid;
    EXPECT_EQ(pyramid.TopLevel(), 3);
    EXPECT_EQ(pyramid.Nx(1), 3);
    EXPECT_EQ(pyramid.Ny(1), 2);
    EXPECT_EQ(pyramid.Nx(3), 1);
    // Odd edges take the samples that are there; the NaN is left out.
    EXPECT_EQ(fixture.Row(1, 0), (std::vector<double>{2.5, 4, 6}));
    EXPECT_EQ(fixture.Row(1, 1), (std::vector<double>{15, 35, 50}));
    // Higher levels average the finite cells below, not the samples again: the first cell is 56.5
    // / 4 = 14.125, while its 11 finite samples have a mean of about 11.09.
    EXPECT_EQ(fixture.Row(2, 0), (std::vector<double>{(2.5 + 4 + 15 + 35) / 4, (6 + 50) / 2}));
    const int reads = fixture.Reads;
    EXPECT_FLOAT_EQ(fixture.Row(3, 0)[0], ((2.5 + 4 + 15 + 35) / 4 + 28) / 2);
    EXPECT_EQ(fixture.Reads, reads) << "a level is made from the one below, which is kept";
}

TEST(MeanPyramid, AChangeRenewsTheCellsAboveItAndACellOverNoSampleIsNaN)
{
    TPyramidFixture fixture;
    fixture.Row(2, 0);
    fixture.Samples[1 * 5 + 3] = 9; // the NaN
    fixture.Samples[4] = NAN;
    fixture.Samples[9] = NAN;
    // Columns 3 to 4 and rows 0 to 1, both ends included. Levels 1 and 2 were filled by the first
    // read, so without this call the old means would be served.
    fixture.Pyramid.SamplesChanged({3, 0, 4, 1});
    EXPECT_EQ(fixture.Row(1, 0)[1], (3 + 4 + 5 + 9) / 4.0);
    EXPECT_TRUE(std::isnan(fixture.Row(1, 0)[2]));
    EXPECT_EQ(fixture.Row(2, 0)[1], 50);

    // The same as made anew.
    TPyramidFixture fresh;
    fresh.Samples = fixture.Samples;
    EXPECT_EQ(fresh.Row(2, 0)[0], fixture.Row(2, 0)[0]);
    EXPECT_GT(fixture.Pyramid.KeptBytes(), 0U);
    fixture.Pyramid.Forget();
    EXPECT_EQ(fixture.Pyramid.KeptBytes(), 0U);
}

} // namespace
} // namespace zr
