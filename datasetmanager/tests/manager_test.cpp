/*
 * Drives the commands through their menu items and checks the fields, bytes and windows that
 * result. The handler for a dialog is set up before the trigger, because the modal dialog runs
 * inside it. The editor writes its pages back on closing, so stored values are checked after
 * `Edit` returns.
 */
#include "platform/data/table_data.h"
#include "platform/system/ansi_text.h"
#include "tests/support/test_bed.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>

namespace zr::datasetmanager {
namespace {

using namespace test;

struct DataSetManager : testing::Test, TTestBed {
    DataSetManager() : TTestBed({"zrdsm", "zrhstgrm"}) {}

    /// Opens the active field's editor with its expert pages, and closes it after `edit`.
    void Edit(const std::function<void(QDialog&)>& edit)
    {
        ExpectDialog([=, this](QDialog& editor) {
            // The matrix and table pages are hidden until this action turns expert mode on.
            Find<QAction>("actExpert", &editor).trigger();
            edit(editor);
            editor.close();
        });
        Trigger("Functions/Edit Data Field");
    }
};

TEST_F(DataSetManager, CopiesAFieldAndRemovesOneWithItsViews)
{
    IZRDataSet* left = AddMatrix({}, NewDataSet("left"))->GetDataSet();
    Trigger("View/Histogram");
    AddMatrix({.Height = [](int x, int) { return 0.5 * x; }, .Name = "Phase"}, NewDataSet("right"));

    ExpectDialog([this](QDialog& manager) {
        auto& fields = Find<QListWidget>("lstFields1", &manager);
        auto& add = Find<QToolButton>("sbtAddField", &manager);
        EXPECT_FALSE(add.isEnabled());
        Find<QComboBox>("cobDataSet2", &manager).setCurrentIndex(1);
        Click(add);
        EXPECT_EQ(fields.count(), 2);

        // Copying selected the new field, so the original in row 0 has to be chosen again. The
        // first round cancels and must remove nothing; the second confirms, which takes the count
        // from 2 to 1.
        fields.setCurrentRow(0);
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            ExpectMessage("Are you sure?", answer);
            Click(Find<QToolButton>("sbtRemoveField", &manager));
        }
        EXPECT_EQ(fields.count(), 1);
        manager.accept();
    });
    Trigger("File/Data Set managment");

    // The heights of the field that is left, such as 1.0 at x = 2, show that the copy stayed and
    // the original went.
    ASSERT_EQ(left->ListFields().size(), 1U);
    ExpectHeights(
        left->ListFields().front(), [](int x, int) { return 0.5 * x; }, 0);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(DataSetManager, WritesBackOnlyWhatWasEdited)
{
    TPZRMatrixData matrix(AddMatrix({.Step = 1.2345679e-7F}));
    IZRDataSet* dataSet = matrix->GetField()->GetDataSet();
    // Cleared here, so that the flag can afterwards be set only by an edit.
    dataSet->SetModified(false);
    TSPMMatrixMinInfo expected = matrix->GetSPMMatrixMinInfo();

    Edit([](QDialog&) {});
    EXPECT_FALSE(dataSet->IsModified());

    Edit([this](QDialog& editor) { Type(Find<QLineEdit>("edMtrScaleY", &editor), "2.5"); });
    expected.Y.Scale = 2.5F;
    const TSPMMatrixMinInfo stored = matrix->GetSPMMatrixMinInfo();
    // Comparing the whole record byte by byte also catches a change to a member that was not
    // edited, such as one rewritten from its rounded display.
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0);
    EXPECT_TRUE(dataSet->IsModified());
}

TEST_F(DataSetManager, AnotherSampleTypeKeepsTheHeightsOrIsRefused)
{
    const auto chooseShort = [this](QDialog& editor) {
        Find<QComboBox>("cobMtrDataType", &editor).setCurrentText("dt2s");
    };
    const auto height = [](int x, int y) { return 1e5 + 0.37 * x - y; };
    // Heights near 100000 that differ by fractions, such as 100000.74 at x = 2 and y = 0, must
    // survive the new type to within 0.01.
    TPZRMatrixData matrix(AddMatrix({.Height = height, .DataType = dt8r}));
    Edit(chooseShort);
    EXPECT_EQ(matrix->GetMatrixDataType(), dt2s);
    ExpectHeights(matrix, height, 0.01);

    // With a NaN at x = 3 the change is refused: the message appears and the type remains `dt4r`.
    matrix = AddMatrix({.Height = [](int x, int) { return x == 3 ? qQNaN() : x; }});
    Edit([&](QDialog& editor) {
        chooseShort(editor);
        ExpectMessage("The sample type stays");
    });
    EXPECT_EQ(matrix->GetMatrixDataType(), dt4r);
}

TEST_F(DataSetManager, EditsEachColumnOfATable)
{
    const TPTableData table(AddTable("Curve", {{"Z", "nm", {1, 2}}, {"D", "nA", {3, 4}}}));

    Edit([this](QDialog& editor) {
        Type(Find<QLineEdit>("edTblAxisScale", &editor), "0.25");
        // The table has only columns 0 and 1, and 7 ends at the last one, as the unit typed next
        // lands in column 1. The scale typed before must still reach column 0, so switching
        // columns may not lose it.
        Enter(Find<QLineEdit>("edTblSelAxis", &editor), "7");
        Type(Find<QLineEdit>("edTblAxisUnit", &editor), "pA");
    });

    EXPECT_EQ(table.GetColumnInfo(0)->Scale, 0.25F);
    EXPECT_EQ(FixedText(table.GetColumnInfo(0)->Unit), "nm");
    EXPECT_EQ(FixedText(table.GetColumnInfo(1)->Unit), "pA");
}

} // namespace
} // namespace zr::datasetmanager
