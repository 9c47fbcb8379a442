/*
 * Tests how the host opens, activates, saves and closes data, and which events it sends on the
 * way. Receivers with handlers from the test are registered as companions or named objects and
 * note what reaches them. Answers to dialogs are scripted before the call that brings the dialog
 * up. Receivers, factories and function groups often live on the test's stack, so a test
 * unregisters them or resets the host before they go.
 */
#include "host/tests/host_fixture.h"
#include "platform/system/program_folders.h"
#include "platform/system/safe_file.h"
#include "tests/support/busy_watch.h"
#include "tests/support/printers.h"

namespace zr::host {
namespace {

using testing::ElementsAre;
using HostData = THostFixture;

// Gives every companion it creates the same handler, so one list can record the events of many
// objects in the order of their arrival.
struct TCompanionFactory final : IZRFactoryClass {
    explicit TCompanionFactory(TReceiver::THandler handler) : Handler(std::move(handler)) {}
    QString GetName() const override { return "Companion"; }
    std::unique_ptr<IZRClass> Create() override { return std::make_unique<TReceiver>(Handler); }

    TReceiver::THandler Handler;
};

struct TOneFunction final : IZRFuncsGroup {
    int GetCount() const override { return 1; }
    const TFuncInfo* GetFunc(int) const override { return &Function; }

    TFuncInfo Function;
};

TEST_F(HostData, NamesEveryUnusableLibraryInOneWarning)
{
    ASSERT_TRUE(WriteFileSafely(Folder.filePath("zrjunk.so"), "not a library"));
    // The pattern wants both library names in one text, in the order in which they were passed. A
    // dialog of another kind makes the reference cast throw.
    Dialogs.ExpectDialog([](QDialog& dialog) {
        const std::string text = dynamic_cast<QMessageBox&>(dialog).text().toStdString();
        EXPECT_THAT(text, testing::ContainsRegex("zrjunk.so.*libzrgq.so.*_RegisterZRModule"));
        dialog.accept();
    });
    // Replaces the fixture's host by one that loads these two paths. The dialog is scripted first
    // because it appears while the host is being constructed.
    Host.emplace(THostOptions{{Folder.filePath("zrjunk.so"), LibraryFolder() + "/libzrgq.so"}});
    EXPECT_NE(Host->Objects()->Find("TObjHD"), nullptr);
}

TEST_F(HostData, TellsCompanionsOfAnOpenedFileOnlyWhenTheUserOpensIt)
{
    std::vector<int> events;
    TCompanionFactory setFactory([&](IZRClass&, int event, void*) { events.push_back(event); });
    TCompanionFactory fieldFactory(setFactory.Handler);
    ASSERT_TRUE(WriteTextFile(Folder.filePath("m.txt"), {"# Channel: Phase", "1 2", "3 4"}));
    Host->Factories()->RegisterCompanion(DataSetClassName, "Set", &setFactory);
    Host->Factories()->RegisterCompanion(DataFieldClassName, "Field", &fieldFactory);

    Dialogs.ExpectFile(Folder.filePath("m.txt"));
    Host->DataSets()->Add(Host->LoadDataSet());
    ASSERT_TRUE(Host->CloseDataSet(Host->ActiveDataSet()));
    // The exchange empties the list for the second half. This first list covers adding and
    // closing, the next one opening alone. Both begin with 300, 200, 207, 12, while 309 and 15
    // come from OpenFile and are absent here.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(300, 200, 207, 12, 202, 202));

    IZRDataSet* opened = Host->OpenFile(Folder.filePath("m.txt"));
    // Another spelling of the same path yields the set that is already open. A second load would
    // also show up as further events in the list below.
    EXPECT_EQ(Host->OpenFile(Folder.filePath("./m.txt")), opened);
    EXPECT_THAT(events, ElementsAre(300, 200, 207, 12, 309, 15));
    EXPECT_EQ(Host->ActiveDataField(), opened->FieldAt(0, 0));
    // The companions' handlers write to the local list, so the host has to go before it does.
    Host.reset();
}

TEST_F(HostData, ShowsProgressWhileAFileLoadsAndTheWaitCursorWhileItsViewsOpen)
{
    std::vector<bool> waitingAt;
    TCompanionFactory setFactory([&](IZRClass&, int event, void*) {
        if (event == ZRE_DATASET_OPENED)
            waitingAt.push_back(test::TBusyWatch::IsWaiting());
    });
    Host->Factories()->RegisterCompanion(DataSetClassName, "Set", &setFactory);
    QStringList rows{"# Channel: Topography"};
    for (int row = 0; row < 300; ++row)
        rows.append(QString("%1\t2\t3").arg(row));
    ASSERT_TRUE(WriteTextFile(Folder.filePath("m.txt"), rows));

    const test::TBusyWatch watch;
    ASSERT_TRUE(Host->OpenFile(Folder.filePath("m.txt")));
    EXPECT_TRUE(watch.ProgressShown);
    // One element means that the event came once, and its value that the wait cursor was up at
    // that moment. The next two checks make sure that nothing of it stays behind.
    EXPECT_THAT(waitingAt, ElementsAre(true));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(Find<QWidget>("ProgressPanel").isVisible());
    Host.reset();
}

TEST_F(HostData, DeliversEventsPastReceiversThatLeaveOrThrow)
{
    std::vector<int> events;
    auto victim = std::make_unique<TReceiver>([](IZRClass&, int, void*) { ADD_FAILURE(); });
    // Runs ahead of the victim, which is registered second. It takes itself and the victim out in
    // the middle of a delivery, destroys the victim and then throws, and the last receiver must
    // still get the event. Having left, it throws just once, so one message is scripted.
    TReceiver first([&](IZRClass& self, int, void*) {
        Host->Objects()->Unregister(&self);
        Host->Objects()->Unregister(victim.get());
        victim.reset();
        throw std::runtime_error("Broken receiver");
    });
    TReceiver last([&](IZRClass&, int event, void*) { events.push_back(event); });
    for (IZRClass* object : {&first, victim.get(), &last})
        Host->Objects()->Register("Receiver", object);

    IZRDataField* field = OpenNewSet()->FieldAt(0, 0);
    Dialogs.ExpectMessage("Broken receiver");
    Host->SetActiveDataField(field);
    Host->DataSets()->DeleteField(field);
    // Activating and then deleting the field gives this list: the run 20, 2, 24 stands on both
    // sides of 202, and afterwards no field is active.
    EXPECT_THAT(events, ElementsAre(20, 2, 24, 202, 20, 2, 24));
    EXPECT_EQ(Host->ActiveDataField(), nullptr);
    Host->Objects()->Unregister(&last);
}

TEST_F(HostData, KeepsUnsavedDataUntilItIsSavedOrGivenUp)
{
    IZRDataSet* dataSet = OpenNewSet();
    // The number is kept because the pointer may not be used once the set is closed; the lookup by
    // number then has to give null.
    const int id = Host->DataSetIndex()->IdOf(dataSet);

    Dialogs.ExpectMessage("scan", QMessageBox::Cancel);
    EXPECT_FALSE(Host->CloseDataSet(dataSet));

    // Neither a text export nor a failed save counts as saving.
    EXPECT_TRUE(Host->SaveDataSet(dataSet, Folder.filePath("export.txt")));
    Dialogs.ExpectMessage("nowhere");
    EXPECT_FALSE(Host->SaveDataSet(dataSet, Folder.filePath("nowhere/scan.vrx")));
    // Yes leads on to the file dialog, and rejecting that one has to stop the closing of the
    // window as well, with the set still there.
    Dialogs.ExpectMessage("scan", QMessageBox::Yes);
    Dialogs.ExpectDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(Host->MainWindow()->close());
    EXPECT_EQ(dataSet->GetName(), "scan");

    Dialogs.ExpectMessage("scan", QMessageBox::Yes);
    // The name is given without an extension, and the set is reopened below as "kept.vrx", so
    // saving has to append it.
    Dialogs.ExpectFile(Folder.filePath("kept"));
    Trigger("FileClose");
    EXPECT_EQ(Host->DataSetIndex()->DataSetOf(id), nullptr);
    EXPECT_FALSE(Find<QAction>("FileSave").isEnabled());

    const IZRDataSet* reopened = Host->OpenFile(Folder.filePath("kept.vrx"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->ListFields().size(), 2u);
    // A path that belongs to an open set is refused as the target for a different set.
    Dialogs.ExpectMessage("another open data set");
    EXPECT_FALSE(Host->SaveDataSet(OpenNewSet(), Folder.filePath("kept.vrx")));
}

TEST_F(HostData, LetsAModuleRefuseToQuitBeforeTheUserIsAsked)
{
    OpenNewSet();
    // The event carries a pointer to a bool, and writing false there refuses the quit. No answer
    // is scripted for the first attempt, since the question about unsaved data must not come up
    // before the refusal.
    TReceiver busy([](IZRClass&, int event, void* a) {
        if (event == ZRE_QUERY_QUIT)
            *static_cast<bool*>(a) = false;
    });
    Host->Objects()->Register("Busy", &busy);
    EXPECT_FALSE(Host->MainWindow()->close());
    Host->Objects()->Unregister(&busy);
    Dialogs.ExpectMessage("unsaved", QMessageBox::No);
    EXPECT_TRUE(Host->MainWindow()->close());
}

TEST_F(HostData, TellsDataSetsOfOneNameApartAndPassesOverPrivateOnes)
{
    IZRDataSet* first = OpenNewSet("fs1");
    IZRDataSet* second = OpenNewSet("fs1");
    // Both sets are called "fs1" and both hold a field "B", so the name made for the whole program
    // has to differ for the lookup to find the second one.
    EXPECT_EQ(Host->DataSets()->FindField(second->FieldAt(0, 1)->GetDisplayName(TNameScope::Program)),
              second->FieldAt(0, 1));
    EXPECT_EQ(Host->DataSets()->MakeUniqueName("fs", {}), "fs2");

    Host->SetActiveDataField(first->FieldAt(0, 0));
    // This set is never added to the host's data sets. Its field can become the active one, but
    // the active data set stays the one that was active before.
    Host->SetActiveDataField(AddMatrix(Host->CreateDataSet(), "Private"));
    EXPECT_EQ(Host->ActiveDataField()->GetName(), "Private");
    EXPECT_EQ(Host->ActiveDataSet(), first);
}

TEST_F(HostData, AnnouncesAFunctionsResultAndNeverGivesADeletedNameOutAgain)
{
    int changes = 0;
    TOneFunction group;
    group.Function.Name = "Copy";
    // The counting companion is attached once the result field exists, so it sees what is sent
    // after that. A count of 1 below shows that the host announces the result once the function
    // has filled it.
    group.Function.OnExecute = [&](IH<IZRDataField>& field, int, const QString& parameters) {
        if (parameters == "throw")
            throw std::runtime_error("Bad key");
        Host->CreateResultField(field, "Result", {}, "Copied")
            ->Objects()
            .Add("View", std::make_unique<TReceiver>(
                             [&](IZRClass&, int event, void*) { changes += event == ZRE_DATA_CHANGED; }));
        return FunctionDone;
    };
    Host->FunctionGroups()->Register(group);
    IZRDataField* source = OpenNewSet()->FieldAt(0, 0);
    // No field is active yet, so the function is refused.
    EXPECT_FALSE(Host->RunFunction("Copy", {}));

    Host->SetActiveDataField(source);
    EXPECT_FALSE(Host->RunFunction("Copy", "throw"));
    ASSERT_TRUE(Host->RunFunction("Copy", {}));
    EXPECT_EQ(Host->ActiveDataField()->GetName(), "Result");
    EXPECT_EQ(changes, 1);

    Host->DataSets()->DeleteField(Host->ActiveDataField());
    // The first "Result" is already deleted, yet its name still counts as taken, which gives
    // "Result (2)".
    EXPECT_EQ(Host->CreateResultField(source, "Result", {}, {})->GetName(), "Result (2)");
    Host.reset();
}

} // namespace
} // namespace zr::host
