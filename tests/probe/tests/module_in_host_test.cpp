/*
 * Runs a host with the zrprobe module loaded and checks what the module adds to it: a command,
 * windows, companions, saved views, preference pages and a start that fails. The probe's receivers
 * leave "name number" entries in the application's "probe.log" property, and Events() reads them
 * back for one receiver. Entries pile up there, so a test clears the log before the action it
 * measures and then compares the events. Dialogs open inside the host's calls, so their answers
 * are queued before the action that brings them up.
 */
#include "tests/support/test_bed.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace zr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The events that `receiver` got since the log was cleared.
std::vector<int> Events(const QString& receiver)
{
    std::vector<int> events;
    // An entry "field 12" is taken for the receiver "field" only and yields 12.
    for (const QString& entry : qApp->property("probe.log").toStringList()) {
        if (entry.section(' ', 0, 0) == receiver)
            events.push_back(entry.section(' ', 1).toInt());
    }
    return events;
}

void ClearEvents()
{
    // The empty value is an invalid QVariant, which removes the dynamic property; Events() then
    // reads an empty list.
    qApp->setProperty("probe.log", {});
}

class ModuleInHost : public testing::Test, protected TTestBed {
protected:
    ModuleInHost() : TTestBed({"zrprobe"}) {}

    // The command works on the active field, so that is set first. The reference is good only
    // while the window lives, so a test that closes the window holds it in a QPointer.
    TForm& OpenWindow(IZRDataField* field)
    {
        Host().SetActiveDataField(field);
        Trigger("Functions/Tests/Probe");
        return ActiveWindow();
    }
};

TEST_F(ModuleInHost, CommandFollowsTheActiveDataAndOpensItsWindow)
{
    // Nothing has cleared the log yet, so this event came while the test bed was being set up.
    EXPECT_THAT(Events("preferences"), testing::Contains(ZRE_PAGE_READ));
    auto& button = Find<QToolButton>("ProbeBtn");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.toolTip(), "Open a probe window");

    AddTable("Curve", {{"Z", "nm", {1, 2}}});
    EXPECT_FALSE(button.isEnabled());

    ClearEvents();
    IZRDataField* field = AddMatrix();
    EXPECT_THAT(Events("properties"), testing::Contains(ZRE_ATTACH));
    Click(button);
    Settle();
    EXPECT_EQ(ActiveWindow().size(), QSize(300, 200));
    EXPECT_EQ(Host().ActiveForm(), field->Objects().Find("TFProbe"));

    // The click opened one window and each pass adds another for the same field, none being
    // reused: 1 + 2 = 3.
    for (int opening = 0; opening < 2; ++opening) {
        WithPopup(*Windows().front(), {5, 5}, [this](QMenu& menu) {
            EXPECT_EQ(menu.actions().size(), 2);
            MenuItem("Tests/Probe", &menu).trigger();
        });
    }
    EXPECT_EQ(Windows().size(), 3U);
}

TEST_F(ModuleInHost, CompanionsHearTheLifeOfTheirData)
{
    ClearEvents();
    IZRDataField* field = AddMatrix();
    EXPECT_THAT(Events("set"), ElementsAre(ZRE_SET_DATASET));
    EXPECT_THAT(Events("field"), ElementsAre(ZRE_COMPANION_ATTACHED, ZRE_COMPANION_CHECK, ZRE_LOAD_STATE));

    ClearEvents();
    ASSERT_TRUE(Host().SaveDataSet(field->GetDataSet(), Path("scan.vrx")));
    EXPECT_THAT(Events("field"), ElementsAre(ZRE_STORE_STATE, ZRE_DROP_STATE));

    ClearEvents();
    ASSERT_TRUE(Host().CloseDataSet(field->GetDataSet()));
    EXPECT_THAT(Events("field"), ElementsAre(ZRE_DETACH));
    EXPECT_EQ(Host().ActiveDataField(), nullptr);

    ClearEvents();
    ASSERT_TRUE(Host().OpenFile(Path("scan.vrx")));
    EXPECT_THAT(Events("set"), ElementsAre(ZRE_SET_DATASET, ZRE_PREFERRED_FIELD, ZRE_DATASET_OPENED));

    ClearEvents();
    // A table's companion is attached and checked but not kept: the lookup finds none, and the
    // ZRE_LOAD_STATE that a matrix gets does not follow.
    EXPECT_EQ(AddTable("Curve", {{"Z", "nm", {1}}})->Objects().FindCompanion("TProbeFieldCompanion"), nullptr);
    EXPECT_THAT(Events("field"), ElementsAre(ZRE_COMPANION_ATTACHED, ZRE_COMPANION_CHECK));
}

TEST_F(ModuleInHost, WindowsEndWithTheirFieldAndTellTheOthers)
{
    IZRDataField* first = AddMatrix();
    IZRDataField* second = AddMatrix({.Name = "Phase"}, first->GetDataSet());
    const QPointer<TForm> closed = &OpenWindow(first);
    OpenWindow(first);
    OpenWindow(second);

    ClearEvents();
    Close(*closed);
    EXPECT_FALSE(closed);
    // Three windows were open and one closed, so two events match the two that stay.
    EXPECT_THAT(Events("window"), ElementsAre(ZRE_FORM_CLOSING, ZRE_FORM_CLOSING));

    Host().DataSets()->DeleteField(second);
    Settle();
    ASSERT_EQ(Windows().size(), 1U);
    EXPECT_EQ(Host().ActiveDataField(), first);

    // Cancel must leave the data set open, or the second call would have nothing to close. No then
    // lets it go without saving.
    ExpectMessage("scan", QMessageBox::Cancel);
    EXPECT_FALSE(Host().CloseDataSet(first->GetDataSet()));
    ExpectMessage("scan", QMessageBox::No);
    EXPECT_TRUE(Host().CloseDataSet(first->GetDataSet()));
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Host().ActiveForm(), nullptr);
}

TEST_F(ModuleInHost, WindowThatRefusesToOpenLeavesNothing)
{
    // Only the name sets this matrix apart from those whose window does open.
    IZRDataField* field = AddMatrix({.Name = "Refused"});
    Trigger("Functions/Tests/Probe");
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(field->Objects().Find("TFProbe"), nullptr);
}

TEST_F(ModuleInHost, ResultNamesComeOutTheSameInAReplay)
{
    IZRDataField* source = AddMatrix();
    IZRDataSet* dataSet = source->GetDataSet();
    // Gives the result's name, or an empty string when the run fails. A result becomes the active
    // field, so the source is made active again before each run. It is captured by reference
    // because the restart below assigns a new one.
    const auto raise = [&](const QString& parameters) {
        Host().SetActiveDataField(source);
        return Host().RunFunction("Probe: Raise", parameters) ? Host().ActiveDataField()->GetName() : QString();
    };

    // Cleared so that the flag below tells of the failed run alone, which must add no field
    // either.
    dataSet->SetModified(false);
    EXPECT_EQ(raise("/by=x"), "");
    EXPECT_EQ(dataSet->ListFields().size(), 1U);
    EXPECT_FALSE(dataSet->IsModified());

    EXPECT_EQ(raise("/BY=5"), "Raised");
    EXPECT_EQ(TPZRMatrixData(Host().ActiveDataField())->GetValue(0, 0), 5);
    EXPECT_EQ(TPZRMatrixData(source)->GetValue(0, 0), 0);

    // "Raised" is gone before the save, yet the next result is "Raised (2)": a deleted name is not
    // given out again. The file is saved before that second run, so the reopened set must reach
    // the same number from what the file holds.
    Host().DataSets()->DeleteField(Host().ActiveDataField());
    ASSERT_TRUE(Host().SaveDataSet(dataSet, Path("scan.vrx")));
    EXPECT_EQ(raise(""), "Raised (2)");

    Restart();
    source = Host().OpenFile(Path("scan.vrx"))->FieldAt(0, 0);
    EXPECT_EQ(raise(""), "Raised (2)");
}

TEST_F(ModuleInHost, ViewIsSavedAndCopiedFromTheFileMenu)
{
    OpenWindow(AddMatrix());

    ExpectFile(Path("view"));
    Trigger("File/Save view...");
    EXPECT_EQ(QImage(Path("view.bmp")).pixel(0, 0), qRgb(255, 0, 0));

    // The filter is still the first one, which gave "view" the ending .bmp above; here the typed
    // ending decides the format.
    ExpectFile(Path("view.txt"));
    Trigger("File/Save view...");
    EXPECT_EQ(ReadText(Path("view.txt")), "File: scan\nField: Topography\n");

    // Dispatched straight to the window, the request skips the file dialog and can name a folder
    // that the test has not made.
    TWMSaveToFile impossible;
    impossible.FileName = Path("missing/view.txt");
    impossible.FilterIndex = 2;
    ExpectMessage(impossible.FileName);
    ActiveWindow().Dispatch(impossible);

    Trigger("File/Copy view");
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));
}

TEST_F(ModuleInHost, PreferencesShowApplyAndCancelTheirPages)
{
    const auto choosePage = [](QDialog& dialog, QDialogButtonBox::StandardButton button) {
        auto& tree = *dialog.findChild<QTreeWidget*>("PreferencesTree");
        const QList<QTreeWidgetItem*> found = tree.findItems("Probe", Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->parent()->text(0), "Tests");
        // A tree takes mouse events on its viewport, and visualItemRect() is in the viewport's
        // coordinates.
        Click(*tree.viewport(), tree.visualItemRect(found[0]).center());
        const auto* shown = qobject_cast<QScrollArea*>(dialog.findChild<QStackedWidget*>()->currentWidget());
        EXPECT_EQ(shown ? shown->widget()->objectName() : QString(), "preferences");
        Click(*dialog.findChild<QDialogButtonBox*>("PreferencesButtons")->button(button));
    };

    ClearEvents();
    // Apply keeps the dialog open, so one answer can choose the page twice; ZRE_PAGE_SHOW is still
    // expected only once.
    ExpectDialog([&](QDialog& dialog) {
        choosePage(dialog, QDialogButtonBox::Apply);
        choosePage(dialog, QDialogButtonBox::Cancel);
    });
    Trigger("File/Preferences...");
    EXPECT_THAT(Events("preferences"), ElementsAre(ZRE_PAGE_SHOW, ZRE_PAGE_APPLY, ZRE_PAGE_CANCEL));

    ClearEvents();
    ExpectDialog([&](QDialog& dialog) { choosePage(dialog, QDialogButtonBox::Ok); });
    Trigger("File/Preferences...");
    EXPECT_THAT(Events("preferences"), ElementsAre(ZRE_PAGE_SHOW, ZRE_PAGE_APPLY));
}

TEST_F(ModuleInHost, ModuleThatThrowsIsNamedAndLeavesNoTrace)
{
    qApp->setProperty("probe.fail", true);
    ExpectMessage("zrprobe");
    Restart();
    qApp->setProperty("probe.fail", false);
    // The message may come after Restart() has returned, so the test waits for its answer before
    // it goes on.
    ASSERT_TRUE(WaitFor([this] { return AllAnswered(); }));

    ClearEvents();
    AddMatrix();
    EXPECT_THAT(Events("field"), IsEmpty());
    EXPECT_EQ(Host().ViewPropertyFrames()->Find("Probe"), nullptr);
}

} // namespace
} // namespace zr::test
