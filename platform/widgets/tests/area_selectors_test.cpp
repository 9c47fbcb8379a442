/*
 * Drives the rectangle, line and point selectors with simulated mouse input and checks the
 * selection they end with. The fixture owns the image, so it outlives the selectors made in the
 * test bodies, and Attach must come before the mouse input, as it gives a selector its range and
 * image.
 */
#include "platform/widgets/area_selectors.h"

#include "platform/widgets/buffered_image.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zr {
namespace {

/// A pixel is ten units.
struct AreaSelectors : testing::Test {
    TGQBufferedImage Image;

    void Attach(TGQAreaSelector& selector)
    {
        Image.resize(101, 101);
        selector.SetRange({0, 0, 1000, 1000});
        selector.SetImage(&Image);
    }
};

TEST_F(AreaSelectors, TheRectangleIsDrawnResizedAndMovedWithinTheRange)
{
    using enum TGQRectSelector::THandle;
    // Row two drags the right edge to 1500, which is held at 1000. Row three pulls the top edge
    // past the bottom one at 600, so they change roles and the handle becomes Bottom. The last
    // moves by (-900, 50) from outside: the rectangle stops at 0 and keeps its width of 400.
    const struct {
        QPoint From;
        QPoint To;
        Qt::MouseButton Button;
        TAreaRect Result;
        TGQRectSelector::THandle Handle;
    } cases[] = {
        {{20, 20}, {10, 5}, Qt::LeftButton, {100, 50, 600, 600}, TopLeft},
        {{60, 40}, {150, 45}, Qt::LeftButton, {200, 200, 1000, 600}, Right},
        {{40, 20}, {40, 80}, Qt::LeftButton, {200, 600, 600, 800}, Bottom},
        {{90, 70}, {70, 90}, Qt::LeftButton, {700, 700, 900, 900}, BottomLeft},
        {{40, 40}, {45, 30}, Qt::LeftButton, {250, 100, 650, 500}, Whole},
        {{90, 90}, {0, 95}, Qt::RightButton, {0, 250, 400, 650}, Whole},
    };
    TGQRectSelector selector;
    Attach(selector);
    for (const auto& [from, to, button, result, handle] : cases) {
        selector.SetSelection({200, 200, 600, 600});
        const QSignalSpy changed(&selector, &TGQAreaSelector::Changed);
        test::Drag(Image, from, to, {}, button);
        EXPECT_EQ(selector.Selection(), result) << from.x() << ' ' << from.y();
        EXPECT_EQ(selector.Handle(), handle);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(AreaSelectors, AMereClickOrADetachedSelectorChangesNothing)
{
    TGQRectSelector selector;
    Attach(selector);
    selector.SetSelection({200, 200, 600, 600});
    const QSignalSpy changed(&selector, &TGQAreaSelector::Changed);
    test::Click(Image, {90, 90});
    selector.SetImage(nullptr);
    test::Drag(Image, {90, 90}, {70, 70});
    EXPECT_EQ(selector.Selection(), (TAreaRect{200, 200, 600, 600}));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_FALSE(selector.ValueToPixel(TDPoint{}));
}

TEST_F(AreaSelectors, LineAndPointFollowTheMouse)
{
    TGQLineSelector line;
    Attach(line);
    test::Drag(Image, {10, 10}, {50, 30});
    // Pressed on an end, the right button moves that end, here to (200, 50). Pressed away from
    // both, as next, it moves the whole line, and +700 is cut to +500, where the second end meets
    // 1000.
    test::Drag(Image, {10, 10}, {20, 5}, {}, Qt::RightButton);
    test::Drag(Image, {30, 80}, {100, 90}, {}, Qt::RightButton);
    EXPECT_EQ(line.Points(), (std::array<TDPoint, 2>{{{700, 150}, {1000, 400}}}));
    line.SetImage(nullptr);

    TGQPointSelector point;
    Attach(point);
    const QSignalSpy changed(&point, &TGQAreaSelector::Changed);
    test::Click(Image, {30, 70});
    EXPECT_EQ(point.Point(), (TDPoint{300, 700}));
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace zr
