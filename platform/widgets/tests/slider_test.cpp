/*
 * Drives the sliders with calls, mouse and keys and compares the notices they raise, in order,
 * with text gathered in a log. The connected lambdas append to that log, so a check covers what
 * was raised since it was last emptied.
 */
#include "platform/widgets/slider.h"

#include "tests/support/input.h"
#include "tests/support/printers.h"

#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace zr {
namespace {

TEST(Slider, RaisesTheNoticesThatBelongToEachCause)
{
    TGQSlider slider;
    slider.resize(214, 30);
    QString log;
    QObject::connect(&slider, &TGQSlider::Change, [&] { log += "change "; });
    QObject::connect(&slider, &TGQSlider::Changing, [&] { log += "changing "; });
    QObject::connect(&slider, &TGQSlider::Changed, [&] { log += "changed "; });
    const auto expect = [&](const char* notices, double position) {
        EXPECT_EQ(std::exchange(log, {}).trimmed(), notices);
        EXPECT_EQ(slider.Position(), position) << notices;
    };

    slider.SetInternalPosition(20.5);
    expect("change", 20.5);
    // A click on the grip without a move leaves the fraction alone: 20.5 is not rounded.
    test::Click(slider, slider.PositionToPixel(20.5));
    expect("", 20.5);
    slider.SetPosition(30);
    expect("change changed", 30);

    test::MousePress(slider, slider.PositionToPixel(30));
    test::MouseMove(slider, slider.PositionToPixel(70), Qt::LeftButton);
    expect("change changing", 70);
    test::MouseRelease(slider, slider.PositionToPixel(70));
    expect("changed", 70);

    // The position goes from 70 to 60, a step of 10 towards the click, not to the 0 under the
    // mouse.
    test::Click(slider, slider.PositionToPixel(0));
    expect("change changing changed", 60);
    QTest::keyClick(&slider, Qt::Key_Right);
    expect("change changing changed", 61);
    slider.SetRange(0, 0);
    expect("change", 0);
    // The empty range showed 0 but did not lose the position: 61 returns once the range has room
    // for it.
    slider.SetRange(0, 1000);
    expect("change", 61);
}

TEST(MultiSlider, DragsTheNearestItemWithTheMaximumOnTop)
{
    TGQMultiSlider slider(Qt::Vertical, {{clRed, 80}, {clGreen, -80}});
    slider.SetRange(-100, 100);
    slider.resize(30, 214);
    ASSERT_LT(slider.PositionToPixel(100).y(), slider.PositionToPixel(-100).y());
    QString log;
    QObject::connect(&slider, &TGQMultiSlider::SliderChanged, [&](int index) { log += QString::number(index); });
    QObject::connect(&slider, &TGQSlider::Changed, [&] { log += "!"; });

    test::Drag(slider, slider.PositionToPixel(-80), slider.PositionToPixel(-25));
    // The target lies past the end of the range, so the item stops at 100.
    test::Drag(slider, slider.PositionToPixel(80), slider.PositionToPixel(300));
    EXPECT_EQ(slider.ItemPosition(0), 100);
    EXPECT_EQ(slider.ItemPosition(1), -25);
    // The first drag adds the 1, the second the 0 and the mark: moving item 1 raises no `Changed`.
    EXPECT_EQ(log, "10!");
}

} // namespace
} // namespace zr
