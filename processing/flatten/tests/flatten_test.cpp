/*
 * Damages part of a tilted plane, repairs it and expects the plane back exactly, since
 * interpolating a plane yields the plane. A second test covers a matrix of one row and its edge
 * columns.
 */
#include "processing/flatten/core/flatten.h"

#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace zr::flatten {
namespace {

double Plane(int x, int y)
{
    return 10 + 2 * x + 4 * y;
}

IH<IZRDataField> PlaneWithDefect(const TRect& defect)
{
    return test::MakeMatrix({7, 6, [&](int x, int y) { return defect.Contains(x, y) ? 999 : Plane(x, y); }, dt2us});
}

TEST(Flatten, APlaneComesBackAsItWas)
{
    const std::pair<TRect, std::function<void(TPMatrixDataBase&)>> repairs[] = {
        {{2, 2, 5, 3},
         [](auto& matrix) {
             // Ordered and clamped to the 7 by 6 field this is 1;1 to 6;4, whose inner samples 2;2
             // to 5;3 are the defect.
             FlattenRect(matrix, {50, 4, 1, 1});
         }},
        {{2, 1, 5, 4},
         [](auto& matrix) {
             FlattenRectX(matrix, {1, 1, 6, 4});
         }},
        {{1, 2, 6, 3},
         [](auto& matrix) {
             FlattenRectY(matrix, {1, 1, 6, 4});
         }},
        {{0, 3, 6, 3}, [](auto& matrix) { FlattenLine(matrix, true, 3); }},
        {{5, 0, 5, 5}, [](auto& matrix) { FlattenLine(matrix, false, 5); }},
        {{9, 9, 9, 9},
         [](auto& matrix) {
             // The defect at 9;9 is outside the field, so nothing is damaged; a rectangle of one
             // sample has no inside and must change nothing.
             FlattenRect(matrix, {2, 2, 2, 2});
         }},
    };
    for (const auto& [defect, repair] : repairs) {
        TPZRMatrixData matrix(PlaneWithDefect(defect));
        repair(*matrix);
        test::ExpectHeights(matrix, Plane, 0);
        EXPECT_EQ(matrix->GetMatrixDataType(), dt2us);
    }
}

TEST(Flatten, LinesAtTheEdge)
{
    TPZRMatrixData matrix(test::MakeMatrix({3, 1, Plane}));
    EXPECT_TRUE(FlattenLine(*matrix, true, 0));
    EXPECT_FALSE(FlattenLine(*matrix, false, 3));
    test::ExpectHeights(matrix, Plane, 0);

    EXPECT_TRUE(FlattenLine(*matrix, false, 0) && FlattenLine(*matrix, false, 2));
    // The row is 10, 12, 14, and both ends copy the 12 beside them.
    EXPECT_EQ(matrix->ReadValues(), std::vector<double>(3, 12));
}

} // namespace
} // namespace zr::flatten
