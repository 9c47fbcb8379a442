/*
 * Drives the save command and the replay through a running host: steps are run by function or by
 * menu, the protocol is saved, and the file is opened again after a restart to compare fields with
 * those made the first time. Answering No to the replay question shows what the file itself holds,
 * and answering Yes shows what its records rebuild. Expected messages and dialogs are queued
 * before the call that brings them up, because that call does not return until they are answered.
 */
#include "api/protocol.h"
#include "platform/data/property.h"
#include "platform/system/safe_file.h"
#include "tests/support/test_bed.h"
#include "tests/support/view_selection.h"

#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Must match the text that the companion asks on opening.
constexpr char ReplayQuestion[] = "Do you want process a protocol?";

class SaveProtocol : public testing::Test, protected TTestBed {
protected:
    SaveProtocol() : TTestBed({"zrfltqb", "zrfltn", "zrleveling", "zrprot", "zrv2d"}) {}

    // A failed ASSERT leaves just this helper, so the calling test goes on to its next line.
    void Apply(const QString& function, const QString& parameters = {})
    {
        ASSERT_TRUE(Host().RunFunction(function, parameters)) << function;
    }

    // Restarting drops the results held in memory, so whatever the returned data set has comes
    // from the file or from a replay. Callers take the returned pointer in place of the one they
    // held.
    IZRDataSet* Reopen(const QString& name, QMessageBox::StandardButton replay = QMessageBox::Yes)
    {
        Restart();
        ExpectMessage(ReplayQuestion, replay);
        return Host().OpenFile(Path(name));
    }

    // Pairs of name and samples, so that one comparison covers the order, the names and the values
    // of the fields.
    static std::vector<std::pair<QString, std::vector<double>>> ContentOf(IZRDataSet* dataSet)
    {
        std::vector<std::pair<QString, std::vector<double>>> fields;
        for (IZRDataField* field : dataSet->ListFields())
            fields.emplace_back(field->GetName(), TPZRMatrixData(field)->ReadValues());
        return fields;
    }

    static QString Names(IZRDataSet* dataSet)
    {
        QStringList names;
        dataSet->ForEachField([&names](IZRDataField* field) { names.append(field->GetName()); });
        return names.join(", ");
    }
};

TEST_F(SaveProtocol, LaterStepsAreSavedWithTheReplayedOnes)
{
    EXPECT_FALSE(MenuItem("File/Save protocol").isEnabled()) << "no data set is open";
    IZRDataSet* dataSet = AddMatrix()->GetDataSet();
    EXPECT_TRUE(MenuItem("File/Save protocol").isEnabled());
    Apply("Leveling :Paraboloid");

    // Saving the data puts that result into the file, so its record is not needed any more.
    ASSERT_TRUE(Host().SaveDataSet(dataSet, Path("scan.vrx")));
    Apply("Filter: Pulse");
    Trigger("File/Save protocol");
    EXPECT_EQ(Names(Reopen("scan.vrx", QMessageBox::No)), "Topography, Leveling Paraboloid");

    // The refused replay did not touch the file, so the same question comes up a second time.
    dataSet = Reopen("scan.vrx");
    // This field exists here because the replay made it; the new step therefore builds on a
    // replayed result.
    Host().SetActiveDataField(dataSet->FindFieldByName("Pulse filter 3x3"));
    Apply("Filter: Medium", "/fx=5 /ns=2");
    Trigger("File/Save protocol");
    dataSet = Reopen("scan.vrx");
    EXPECT_EQ(Names(dataSet), "Topography, Leveling Paraboloid, Pulse filter 3x3, Medium filter 5x3");
    // Opening takes the property off the data set, and from then on the records live in the
    // manager.
    EXPECT_FALSE(dataSet->Properties().Has("Protocol"));
    // Leveling is missing because its result was saved as data. The replayed record comes first,
    // then the later one, which does not list the /ns=2 given to it.
    EXPECT_EQ(Service<IProtocol>().GetProtocol(dataSet),
              QStringList({R"(zrfltqb~/ns=7 "DataField=Leveling Paraboloid")",
                           R"(zrfltqb~/fx=5 "DataField=Pulse filter 3x3")"}));

    // The replayed fields are not in the file as data, so closing finds unsaved changes.
    ExpectMessage("has unsaved data", QMessageBox::No);
    Trigger("File/Close");
    EXPECT_FALSE(MenuItem("File/Save protocol").isEnabled()) << "the last data set is closed";
}

TEST_F(SaveProtocol, ANewDataSetGetsAFileOfItsMeasuredDataAndItsRecords)
{
    IZRDataSet* dataSet = AddMatrix({.Height = [](int x, int y) { return (x * 37 + y * y) % 101; }})->GetDataSet();
    AddMatrix({.Name = "Phase"}, dataSet);
    TZRPropertyStr(&dataSet->Properties(), "Experiment").Set("grating");
    Apply("Leveling :Plane");
    Host().SetActiveDataField(dataSet->FindFieldByName("Phase"));
    Apply("Filter: Medium", "/fx=5");

    // Cancelling the dialog must leave the data set without a file, which the relative name below
    // shows.
    ExpectDialog([dataSet](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Convert file to VRX file format");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), dataSet->GetTitle() + ".vrx");
        dialog.reject();
    });
    Trigger("File/Save protocol");
    EXPECT_FALSE(QFileInfo(dataSet->GetName()).isAbsolute());

    // The path is given without an extension, and the name checked below has .vrx added.
    ExpectFile(Path("scan"));
    Trigger("File/Save protocol");
    EXPECT_EQ(dataSet->GetName(), Path("scan.vrx"));
    EXPECT_FALSE(dataSet->IsModified());
    // Further steps are recorded with the earlier ones, and saved into the file that the data set now has.
    Host().SetActiveDataField(dataSet->FindFieldByName("Leveling Plane"));
    Apply("Filter: Pulse");
    Trigger("File/Save protocol");
    const auto made = ContentOf(dataSet);
    // Two measured fields and the results of three steps.
    ASSERT_EQ(made.size(), 5u);

    // Without a replay just the measured fields appear: results of recorded steps are left out of
    // the file.
    EXPECT_EQ(Names(Reopen("scan.vrx", QMessageBox::No)), "Topography, Phase");
    dataSet = Reopen("scan.vrx");
    EXPECT_EQ(ContentOf(dataSet), made);
    EXPECT_EQ(TZRPropertyStr(&dataSet->Properties(), "Experiment").Get(), "grating");
}

TEST_F(SaveProtocol, TextDataIsConvertedAndABadRecordIsReported)
{
    ASSERT_TRUE(WriteTextFile(Path("scan.txt"), {"# Channel: Topography", "1 2", "3 5"}));
    IZRDataSet* dataSet = Host().OpenFile(Path("scan.txt"));
    // NumCmd=x is not a number, so the replay reports this record. The valid leveling step
    // recorded after it shows that the replay can go on.
    Service<IProtocol>().AddRecord(dataSet, "zrleveling", "NumCmd=x DataField=Topography");
    Apply("Leveling :Plane");

    ExpectMessage("Do you want convert file to VRX file format?", QMessageBox::Yes);
    ExpectFile(Path("converted"));
    Trigger("File/Save protocol");

    Restart();
    ExpectMessage(ReplayQuestion, QMessageBox::Yes);
    // Yes continues after the bad record, so Leveling Plane is still made.
    ExpectMessage("NumCmd=x DataField=Topography\ncontain errors. Continue?", QMessageBox::Yes);
    EXPECT_EQ(Names(Host().OpenFile(Path("converted.vrx"))), "Topography, Leveling Plane");
}

TEST_F(SaveProtocol, StepsOnSelectionsAreReplayedBitForBit)
{
    using enum TSelectionType;
    IZRDataSet* dataSet =
        AddMatrix({.Height = [](int x, int y) { return (x * 37 + y * y) % 101; }, .DataType = dt2us})->GetDataSet();
    // With a file of its own the data set is saved by adding the records to that file, without a
    // dialog.
    ASSERT_TRUE(Host().SaveDataSet(dataSet, Path("scan.vrx")));

    // The first corner lies beyond the second and both have fractions, so the replay has to arrive
    // at the same samples from what the record kept.
    const TSelPoints corners{{25.5, 20}, {4, 3.5}};
    const std::tuple<const char*, TSelectionType, TSelPoints> steps[] = {
        {"Process/Flatten/Flatten", LineY, {{7, 0}}},
        {"Process/Flatten/Area on X-direction", Rect, corners},
        {"Process/Leveling/Paraboloid/Inside selection", Rect, corners},
        {"Process/Leveling/Plane", Curve, {{1, 1}, {30, 4}, {9, 28}, {2, 2}}},
        {"Process/Leveling/Line on Y-direction", Rect, corners},
        {"Process/Leveling/Line on Y-direction", Rect, {{0, 0}, {9, 9}}},
        {"Functions/Filters/Pulse filter", Rect, corners},
    };
    // Queued for the pulse filter at the end of the list, whose menu command opens a dialog.
    ExpectDialog([](QDialog& filter) { filter.accept(); });
    for (const auto& [command, type, nodes] : steps) {
        // The active field is the result of the step before, so the steps form one chain.
        SelectInView(*this, Host().ActiveDataField(), type, nodes);
        Trigger(command);
    }
    Trigger("File/Save protocol");
    const auto made = ContentOf(dataSet);

    ASSERT_EQ(made.size(), std::size(steps) + 1);
    // The samples are compared as exact doubles, with no tolerance.
    EXPECT_EQ(ContentOf(Reopen("scan.vrx")), made);
}

} // namespace
} // namespace zr::test
