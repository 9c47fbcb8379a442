#include "api/view2d.h"
#include "platform/widgets/matrix_image.h"
#include "tests/support/test_bed.h"

#include <gtest/gtest.h>

namespace zr::view3d {
namespace {

using namespace zr::test;

TEST(LitView2D, ShadesTheSlopeThatFacesAwayFromTheLight)
{
    TTestBed bed({"zrplt", "zrv2d", "zrv3d"});
    bed.Service<IView2DServiceObject>().ShowView(bed.AddMatrix({65, 65, [](int x, int) { return -std::abs(x - 32); }}));
    Settle();
    auto* image = bed.ActiveWindow().findChild<TGQMatrixImage*>();
    ASSERT_TRUE(image);
    const QImage picture = image->SaveToBitmap();
    // Both columns are of one height, and the light comes from the lower left.
    const auto level = [&](double column) { return qGray(picture.pixel(image->DataToPixel({column, 32}))); };
    EXPECT_GT(level(24), level(40) + 20);
}

} // namespace
} // namespace zr::view3d
