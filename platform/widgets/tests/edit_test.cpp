/*
 * Types into number edits as a user would and compares the shown text, the stored value and the
 * count of EnterValue signals. The text is a rounded view of the value, so the two are checked
 * apart.
 */
#include "platform/widgets/edit.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace zr {
namespace {

void Enter(TGQEdit& edit, const QString& text)
{
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

TEST(Edit, TakesTypedNumbersWithinItsLimitsAndRestoresBadText)
{
    using enum TGQEdit::TKind;
    // The limits are 0 to 20, or 3 to 20 for integers, and the value starts at 7. Numbers outside
    // are moved to the nearer limit and 4.9 loses its fraction; text that is no finite number
    // brings back 7 without a notice.
    const struct {
        TGQEdit::TKind Kind;
        const char* Typed;
        const char* Shown;
        int Notices;
    } cases[] = {
        {Float, "2,5", "2.5", 1}, {Float, "1e9", "20", 1},  {Float, "nan", "7", 0},
        {Integer, "4.9", "4", 1}, {Integer, "-50", "3", 1}, {Integer, "4x", "7", 0},
    };
    for (const auto& [kind, typed, shown, notices] : cases) {
        TGQEdit edit(kind);
        const QSignalSpy entered(&edit, &TGQEdit::EnterValue);
        edit.SetLimits(kind == Integer ? 3 : 0, 20);
        edit.Init(7);
        Enter(edit, typed);
        EXPECT_EQ(edit.text(), shown) << typed;
        EXPECT_EQ(edit.GetValue(), QString(shown).toDouble()) << typed;
        EXPECT_EQ(entered.count(), notices) << typed;
    }
}

TEST(Edit, AnUntouchedRealStaysExact)
{
    TGQEdit edit(TGQEdit::TKind::Float);
    edit.SetDecimals(1);
    edit.Init(1.0 / 3);
    // Return on unchanged text must not read 0.3 back as the value.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "0.3");
    EXPECT_EQ(edit.GetValue(), 1.0 / 3);

    QTest::keyClicks(&edit, "5");
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.GetValue(), 1.0 / 3);
}

TEST(Edit, SpinButtonStepsFromWhatIsTypedAndNotifies)
{
    auto* edit = new TGQEdit;
    // The test frees just the pair, and so counts on it to take the edit along.
    const std::unique_ptr<QWidget> pair(edit->WithSpinButton());
    const QSignalSpy entered(edit, &TGQEdit::EnterValue);
    edit->SetIncrement(5);
    edit->selectAll();
    QTest::keyClicks(edit, "10");

    // The 10 was not confirmed with Return, yet the step starts from it and gives 15. Taking it
    // over brings no notice of its own, so two clicks make two.
    QTest::mouseClick(pair->findChild<QToolButton*>("Up"), Qt::LeftButton);
    EXPECT_EQ(edit->GetValueInt(), 15);
    QTest::mouseClick(pair->findChild<QToolButton*>("Down"), Qt::LeftButton);
    EXPECT_EQ(edit->GetValueInt(), 10);
    EXPECT_EQ(entered.count(), 2);
}

} // namespace
} // namespace zr
