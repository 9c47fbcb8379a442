// Things that go away while everything else is open. The sanitizers are the main judges here.

#include "tests/journeys/journey.h"

namespace zr::test {
namespace {

struct Closing : testing::Test, TJourney {
    Closing() { AgreeToEverything(); }

    /// Uses what is left: every window, and the pages that follow it.
    void UseTheRest()
    {
        Settle();
        for (TForm* window : Windows()) {
            Activate(*window);
            window->repaint();
        }
        ShownTexts();
    }
};

TEST_F(Closing, WindowsFieldsAndDataSetsInAnyOrder)
{
    // Held, not merely pointed to: in the order 2, 3, 1, 0 the field is deleted first and is then
    // still asked for its data set.
    IH<IZRDataField> field;
    // Becomes null when the view is destroyed by another step, and closing it is then skipped.
    QPointer<TForm> view;
    const std::function<void()> steps[] = {
        [&] { view ? Close(*view) : void(); },
        [&] { Windows().empty() ? void() : Close(*Windows().back()); },
        [&] { Host().DataSets()->DeleteField(field); },
        [&] {
            field->GetDataSet()->SetModified(false);
            Host().CloseDataSet(field->GetDataSet());
        },
    };
    // Each step comes first once, and follows each of the others once.
    for (const auto& order : {std::array{0, 1, 3, 2}, {1, 2, 0, 3}, {2, 3, 1, 0}, {3, 0, 2, 1}}) {
        field = AddMatrix();
        view = &OpenEveryWindow(field);
        for (const int step : order) {
            steps[step]();
            UseTheRest();
        }
        // The steps close two windows at most of the five that were opened; the others must go
        // with their field or data set.
        EXPECT_TRUE(Windows().empty());
        EXPECT_FALSE(Host().ActiveDataField());
    }
}

TEST_F(Closing, AScanOutlivesItsLinkAndTheProgramQuitsWithEverythingOpen)
{
    Connect();
    SetParameter("Matrix", "Number of points X", 8);
    SetParameter("Matrix", "Number of points Y", 6);
    IZRDataSet& scan = RunTask("TaskScanMatrixBtn");
    OpenEveryWindow(scan.FindFieldByName("Topography"));
    Host().DataSets()->DeleteField(scan.FindFieldByName("Topography"));
    UseTheRest();

    // Enough lines for the scan to be still running when its set is closed and the link is cut.
    SetParameter("Matrix", "Number of points Y", 2000);
    const auto startLongScan = [this] {
        Click(Find<QWidget>("TaskScanMatrixBtn"));
        const QRegularExpression underWay(R"(Line ([2-9]|\d\d+) of 2000)");
        ASSERT_TRUE(WaitFor([&] { return Find<QLabel>("lblLine").text().contains(underWay); }));
    };
    startLongScan();
    scan.SetModified(false);
    ASSERT_TRUE(Host().CloseDataSet(&scan));
    Trigger("AFM/Disconnect");
    // The first scan's set was closed above, so the one left is that of the interrupted scan,
    // which must stay usable without a link.
    ASSERT_TRUE(WaitFor([this] { return OpenSets().size() == 1; }));
    OpenEveryWindow(OpenSets().front()->FindFieldByName("Topography"));
    UseTheRest();

    Trigger("AFM/Connect as master");
    ASSERT_TRUE(WaitFor([this] { return Find<QWidget>("TaskScanMatrixBtn").isEnabled(); }));
    RunTask("TaskSpectrInPointBtn");
    // Not waited for, unlike RunTask, so that the restart meets a scan that was just begun.
    Click(Find<QWidget>("TaskScanMatrixBtn"));
    UseTheRest();
    Restart();
}

TEST(Neighbours, EachModuleWorksAlone)
{
    // With an empty list the loop below would pass without testing a thing.
    ASSERT_EQ(AllModules().size(), 13);
    for (const QString& module : AllModules()) {
        SCOPED_TRACE(module.toStdString());
        TJourney program({module});
        // A message box counts as a failure, with its text in the output; other dialogs are
        // accepted so that the command goes on.
        program.AnswerOthers([](QDialog& dialog) {
            EXPECT_FALSE(qobject_cast<QMessageBox*>(&dialog)) << dialog.property("text").toString();
            dialog.accept();
        });
        IZRDataField* matrix = program.AddMatrix();
        IZRDataField* table = program.AddTable("Curve", {{"Z", "nm", {0, 1, 2}}, {"D", "nm", {0, 1, 4}}});
        for (IZRDataField* field : {matrix, table}) {
            // The field is made active again before each item, because the item before it may have
            // opened a window of its own.
            program.TriggerEveryItem(
                {"View", "Process", "Functions"}, [&] { program.Host().SetActiveDataField(field); }, [](auto&) {});
        }
    }
}

} // namespace
} // namespace zr::test
