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

    // Stored as 16-bit integers on a falling scale, the same heights give the same picture.
    const auto lines = [](int x, int y) { return x == 5 || y == 2 ? 240.0 : 0.0; };
    const auto field16 = test::MakeMatrix({10, 7, lines, dt2s});
    TPZRMatrixData integers(field16);
    TSPMMatrixMinInfo info = integers->GetSPMMatrixMinInfo();
    info.Z.Scale = -0.5F;
    info.Z.StartPoint = 100;
    ASSERT_TRUE(integers->SetSPMMatrixMinInfo(info));
    for (int y = 0; y < 7; ++y) {
        std::vector<double> row(10);
        for (int x = 0; x < 10; ++x)
            row[x] = lines(x, y);
        integers->WriteRow(y, row);
    }
    const QImage reals =
        RenderGradient(*TPZRMatrixData(test::MakeMatrix({10, 7, lines})), std::nullopt, clBlack, clRed, 3);
    const QImage scaled = RenderGradient(*integers, std::nullopt, clBlack, clRed, 3);
    ASSERT_EQ(scaled.size(), reals.size());
    for (int y = 0; y < reals.height(); ++y) {
        for (int x = 0; x < reals.width(); ++x)
            EXPECT_NEAR(qRed(scaled.pixel(x, y)), qRed(reals.pixel(x, y)), 1) << x << ", " << y;
    }
}

} // namespace
} // namespace zr::view2d
