/*
 * Drives the palette through a running host: real fields, mouse and keyboard input on the page,
 * menu commands and saved files. The fixture adds a matrix whose values run from 0 to 100 and
 * shows the palette page, and the tests then read the outcome back through the field's `IPalette`
 * companion.
 */
#include "api/palette.h"
#include "framework/core/class_base.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/palette_bar.h"
#include "tests/support/test_bed.h"
#include "tests/support/view_selection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace zr::test {
namespace {

using testing::ElementsAre;

// The field must have a palette, since the companion is used without a check.
std::vector<double> Heights(IZRDataField* field)
{
    const auto* palette = FindCompanion<IPalette>(field);
    std::vector<double> heights(palette->GetCount());
    for (int i = 0; double& height : heights)
        height = palette->GetMarker(i++)->Z;
    return heights;
}

class Palette : public testing::Test, protected TTestBed {
protected:
    Palette() : TTestBed({"zrplt", "zrv2d"})
    {
        Host().ViewPropertyFrames()->Show("Palette");
        Settle();
    }

    /// On the marker strip, at a height from 0 to 100.
    QPoint HandleAt(double z)
    {
        // `QRect::bottom()` is the last row inside the rectangle, so height 0 falls on that row
        // and 100 on the top one, `height - 1` rows higher.
        const QRect bar = Find<TGQPaletteBar>("GQPaletteBar").GraphRect();
        return {8, qRound(bar.bottom() - z / 100 * (bar.height() - 1))};
    }

    // Initialised before the constructor body, so the field exists by the time the page is shown.
    // Each value equals its column.
    IZRDataField* Field = AddMatrix({101, 2, [](int x, int) { return x; }});
};

TEST_F(Palette, FollowsTheDataAndSurvivesTheFile)
{
    EXPECT_THAT(Heights(Field), ElementsAre(0, 100));
    Click(Find<QAbstractButton>("SBAdd"));
    // The box limits its input to 255. This gives the new middle marker the red that the colour at
    // the end of the test shows.
    Enter(Find<TGQEdit>("EDRedConstituent"), "300");

    TPZRMatrixData(Field)->SetValue(100, 0, 200);
    // The range grows from 0..100 to 0..200, and the middle marker moves in proportion from 50 to
    // 100.
    Field->DataChanged();
    EXPECT_THAT(Heights(Field), ElementsAre(0, 100, 200));

    ASSERT_TRUE(Host().SaveDataSet(Field->GetDataSet(), Path("scan.vrx")));
    // Saving leaves no palette property behind on the live field.
    EXPECT_FALSE(Field->Properties().Has("Palette"));
    Host().CloseDataSet(Field->GetDataSet());
    EXPECT_FALSE(Find<QWidget>("FEditPalette").isEnabled());
    EXPECT_EQ(FindCompanion<IPalette>(Host().OpenFile(Path("scan.vrx"))->FieldAt(0, 0))->GetColor(100),
              TColor(255, 128, 128));
}

TEST_F(Palette, AScanThatStartedEmptyGetsItsRangeAtTheHandOver)
{
    // A flat field gets a range one unit high, here 2 to 3.
    IZRDataField* scan = AddMatrix({4, 4, [](int, int) { return 2; }});
    EXPECT_THAT(Heights(scan), ElementsAre(2, 3));
    // No `DataChanged` follows, so it is the event below that brings the palette up to date.
    TPZRMatrixData(scan)->SetValue(0, 0, 80);
    scan->GetDataSet()->SendEvent(ZRE_LOAD_STATE);
    EXPECT_THAT(Heights(scan), ElementsAre(2, 80));
    EXPECT_EQ(FindCompanion<IPalette>(AddTable("Curve", {{"Z", "nm", {1}}})), nullptr);
}

TEST_F(Palette, MarkersAndCurvesFollowTheMouse)
{
    auto& strip = Find<QWidget>("IMMarkers");
    auto& curves = Find<QWidget>("IMPalette");
    Click(strip, HandleAt(40));
    Drag(strip, HandleAt(40), HandleAt(70));
    EXPECT_THAT(Heights(Field), ElementsAre(0, testing::DoubleNear(70, 1), 100));

    // The three curves of a grey marker meet, and red lies on top.
    const int row = HandleAt(70).y();
    // Grey at 40 percent is 0.4 * 255 = 102, hence the starting column. The drag ends beyond the
    // right edge, which must stop red at 255 and leave green where it was.
    Drag(curves, {4 + (curves.width() - 9) * 40 / 100, row}, {curves.width() + 50, row});
    const TColor dragged = FindCompanion<IPalette>(Field)->GetMarkerColor(1);
    EXPECT_EQ(dragged.Red(), 255);
    EXPECT_NEAR(dragged.Green(), 102, 2);

    // The first click removes the marker at 70. The second must leave the one at 100, because two
    // markers have to remain.
    for (const double z : {70, 100})
        Click(strip, HandleAt(z), {}, Qt::RightButton);
    EXPECT_THAT(Heights(Field), ElementsAre(0, 100));
}

TEST_F(Palette, PresetsTheDefaultAndTheClipboardCarryItToOtherFields)
{
    auto& presets = Find<QComboBox>("CBPresets");
    QTest::keyClicks(&presets, "Blue");
    EXPECT_THAT(Heights(Field), ElementsAre(0, 50, 100));
    const QString chosen = presets.currentText();
    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&presets, &wheel);
    EXPECT_EQ(presets.currentText(), chosen) << "the wheel scrolls the panel";
    EXPECT_THAT(Heights(Field), ElementsAre(0, 50, 100));
    Click(Find<QAbstractButton>("SBSetAsDefault"));
    EXPECT_GE(presets.findText("default"), 0);
    // Moves the lowest marker from 0 to 25 after the default was stored, so the default and the
    // copied palette differ.
    Enter(Find<TGQEdit>("EDHeight"), "25");
    Click(Find<QAbstractButton>("LBCopyPalette"));

    IZRDataField* other = AddMatrix({5, 1, [](int x, int) { return x; }});
    // The stored default 0, 0.5, 1 laid over 0 to 4.
    EXPECT_THAT(Heights(other), ElementsAre(0, 2, 4));
    Click(Find<QAbstractButton>("LBPastePalette"));
    // The copied positions 0.25, 0.5, 1 laid over the same range.
    EXPECT_THAT(Heights(other), ElementsAre(1, 2, 4));

    const QString blocked = Host().GetSettingsFolder() + "default.pal";
    // A folder in place of the file makes the next save fail, and the message must name its path.
    ASSERT_TRUE(QFile::remove(blocked) && QDir().mkdir(blocked));
    ExpectMessage(blocked);
    Click(Find<QAbstractButton>("SBSetAsDefault"));
}

TEST_F(Palette, BoundariesFunctionLeavesOutliersOut)
{
    // One point of a thousand is 1.0 and the others lie within 0 to 0.2, so the bin of the spike
    // is too sparse to pass.
    IZRDataField* spiked = AddMatrix({100, 10, [](int x, int y) { return x + y == 0 ? 1.0 : 0.2 * x / 99; }, dt8r});
    EXPECT_TRUE(Host().RunFunction("Set palette boundaries level", "30 percent"));
    EXPECT_THAT(Heights(spiked), ElementsAre(0, testing::DoubleNear(0.2, 0.011)));
}

TEST_F(Palette, EachAdjustmentSpansTheSelectedHeights)
{
    constexpr char Adjust[] = "Functions/Adjust palette by selection";
    Click(Find<QAbstractButton>("SBAdd"));
    // The corners are given in reverse and between columns. The selection covers columns 10 to 20,
    // whose values are the new limits.
    SelectInView(*this, Field, TSelectionType::Rect, {{20.7, 1}, {10.2, 0}});
    Trigger(Adjust);
    EXPECT_THAT(Heights(Field), ElementsAre(10, 15, 20));

    // The second selection lies outside the first adjustment, which must not limit it.
    SelectInView(*this, Field, TSelectionType::Rect, {{50, 0}, {90, 1}});
    Trigger(Adjust);
    EXPECT_THAT(Heights(Field), ElementsAre(50, 70, 90));

    SelectInView(*this, Field, TSelectionType::Line, {{50, 0}, {90, 1}});
    EXPECT_FALSE(MenuItem(Adjust).isEnabled());
}

} // namespace
} // namespace zr::test
