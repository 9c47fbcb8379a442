#include "tests/support/fixtures.h"
#include "view2d/core/matrix_export.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zr::view2d {
namespace {

TEST(Gradient, EachPixelOfASmallerPictureIsTheMeanOfItsBlock)
{
    // 10 x 7 zeros with a one-sample line of 240 down column 5, across row 2, and a gap in it, which is left out.
    const auto field = test::MakeMatrix({10, 7, [](int x, int y) {
                                             if (x == 5 && y == 4)
                                                 return std::nan("");
                                             return x == 5 || y == 2 ? 240.0 : 0.0;
                                         }});
    const TPZRMatrixData matrix(field);
    const QImage one = RenderGradient(*matrix, TRange{0, 255}, clBlack, clRed);
    ASSERT_EQ(one.size(), QSize(10, 7));
    EXPECT_EQ(qRed(one.pixel(5, 0)), 240);
    EXPECT_EQ(qRed(one.pixel(4, 0)), 0);

    // Blocks of 3 x 3 and the part blocks at the right and bottom edges.
    const QImage third = RenderGradient(*matrix, TRange{0, 255}, clBlack, clRed, 3);
    ASSERT_EQ(third.size(), QSize(4, 3));
    const int expected[3][4] = {{80, 240 * 5 / 9, 80, 80}, {0, 240 * 2 / 8, 0, 0}, {0, 80, 0, 0}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(qRed(third.pixel(x, y)), expected[y][x], 1) << x << ", " << y;
    }
    // Without a range, that of the finite samples, the gap left out.
    for (const int step : {1, 3})
        EXPECT_EQ(RenderGradient(*matrix, std::nullopt, clBlack, clRed, step),
                  RenderGradient(*matrix, TRange{0, 240}, clBlack, clRed, step))
            << step;
}

} // namespace
} // namespace zr::view2d
