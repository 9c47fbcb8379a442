/*
 * Checks how samples above or below a level are gathered into regions, and how regions are
 * inverted and turned into a mask. Matrices are drawn as strings, so that the expected lines can
 * be read off the picture. A line is its first column, its last column and its row, both columns
 * included.
 */
#include "tests/support/fixtures.h"
#include "view2d/core/region_finder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zr::view2d {
namespace {

using testing::ElementsAre;

/// A digit is a height, and "?" is NaN.
TPZRMatrixData Drawn(const std::vector<std::string>& rows)
{
    // The first row gives the width, so there must be one and the others must be as long.
    return test::MakeMatrix({static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                             [&rows](int x, int y) { return rows[y][x] == '?' ? std::nan("") : rows[y][x] - '0'; }});
}

TEST(Regions, JoinAlongEdgesOnlyAndComeInScanOrder)
{
    // The arms of the U start as two regions, with a third between them.
    const TPZRMatrixData matrix = Drawn({"50705?", "500050", "555550", "000006"});
    // Sample (5, 3) touches the U only at the corner of (4, 2), so it stays a region of its own.
    // Heights equal to the level count, and NaN at (5, 0) does not.
    const TLines shapeU{{0, 0, 0}, {4, 4, 0}, {0, 0, 1}, {4, 4, 1}, {0, 4, 2}};
    const TRegionFinder tops(*matrix, 5, true);
    const std::vector<TRegion> regions = tops.Regions();
    ASSERT_EQ(regions.size(), 3U);
    EXPECT_EQ(regions[0].Lines, shapeU);
    EXPECT_THAT(regions[1].Lines, ElementsAre(TLine{2, 2, 0}));
    EXPECT_THAT(regions[2].Lines, ElementsAre(TLine{5, 5, 3}));

    EXPECT_EQ(tops.FloodIsland({4, 1}).Lines, shapeU);
    // The height at (1, 1) is 0, below the level, so nothing grows from it.
    EXPECT_TRUE(tops.FloodIsland({1, 1}).Lines.empty());
    EXPECT_THAT(TRegionFinder(*matrix, 0, false).FloodIsland({5, 2}).Lines,
                ElementsAre(TLine{5, 5, 1}, TLine{5, 5, 2}));
    EXPECT_TRUE(TRegionFinder(*matrix, 8, true).Regions().empty());
}

TEST(Regions, InvertToTheRestOfTheMatrixAndBack)
{
    TRegion region{.Lines = {{1, 2, 1}}, .High = true};
    InvertRegion(region, 4, 3);
    // Row 1 keeps what lies on both sides of columns 1 to 2, and the untouched rows come back
    // whole.
    EXPECT_THAT(region.Lines, ElementsAre(TLine{0, 3, 0}, TLine{0, 0, 1}, TLine{3, 3, 1}, TLine{0, 3, 2}));
    EXPECT_FALSE(region.High);
    InvertRegion(region, 4, 3);
    EXPECT_THAT(region.Lines, ElementsAre(TLine{1, 2, 1}));
}

TEST(Regions, AMaskBlacksOutWhatLiesOutsideThemOneByOneOrAStepApart)
{
    const TRegion region{.Lines = {{1, 2, 1}, {4, 4, 1}}};
    const TRegionMask mask(std::span(&region, 1), 6, 2);
    const QRgb white = clWhite.ToRgb();
    const QRgb black = clBlack.ToRgb();
    std::vector<QRgb> colors(5, white);
    // The arguments are the first column, the row and the step: columns 1 to 5 of row 1, of which
    // 3 and 5 are outside the region.
    mask.Apply(1, 1, 1, colors);
    EXPECT_THAT(colors, ElementsAre(white, white, black, white, black));
    // Columns 0, 2 and 4 of the row, as a picture zoomed out to a half reads them.
    colors.assign(3, white);
    mask.Apply(0, 1, 2, colors);
    EXPECT_THAT(colors, ElementsAre(black, white, white));
}

} // namespace
} // namespace zr::view2d
