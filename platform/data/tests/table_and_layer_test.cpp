/*
 * Checks tables and service layers, which both live as properties of a field in a data set.
 * Several wrappers may stand on one field, so changes made through one are read through another,
 * and a property cut short must make them invalid rather than let them read or write past its end.
 */
#include "platform/data/data_set.h"
#include "platform/data/service_layer.h"
#include "platform/data/table_data.h"

#include <gmock/gmock.h>

namespace zr {
namespace {

using testing::ElementsAre;

TEST(TableData, KeepsItsCellsAndColumnsThroughEveryChangeOfShape)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPTableData table = TPTableData::CreateZRTableData(dataSet, "Curve", "Curve", 2, 1);
    const TPTableData other = table.GetField();
    EXPECT_EQ(table.GetNumRows(), 0);
    table.SetColumnInfo(1, MakeColumnInfo("Force", "F", "nN"));
    table.SetData(1, 0, 5);
    ASSERT_TRUE(table.AddRows(2));
    // A write to the row just after the last one adds that row, which is how AddRows(2) leads to
    // three rows. Row 1000 leaves a gap and is ignored.
    table.SetData(1, 2, -7);
    table.SetData(1, 1000, 9);
    table.SetDefAxisIdx(TDefAxis::Right, 1);
    ASSERT_TRUE(table.SetNumColumns(3));
    table.Pack();
    EXPECT_THAT(other.GetColumn(1), ElementsAre(5, 0, -7));
    EXPECT_STREQ(other.GetColumnInfo(1)->Unit, "nN");
    EXPECT_EQ(other.GetColumnInfo(2)->Scale, 1);
    EXPECT_EQ(other.GetColumnRange(1), (TRange{-7, 5}));

    table.Clear();
    table.AddRows(1);
    EXPECT_THAT(other.GetColumn(1), ElementsAre(0));
    EXPECT_FALSE(table.SetNumRows(TPTableData::MaxCells));
    // Column 1 no longer exists, so the axis that used it falls back to -1.
    table.SetNumColumns(1);
    EXPECT_EQ(other.GetDefAxisIdx(TDefAxis::Right), -1);
}

TEST(TableData, IsInvalidAndHarmlessWhenAPropertyIsCut)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    for (const char* property : {"TableInfo", "TableColumns", TableDataKind}) {
        TPTableData table = TPTableData::CreateZRTableData(dataSet, "Curve", "Curve", 2, 10);
        table.SetNumRows(10);
        // The rows are set first, so that row 9 is a proper target until the cut; the write that
        // follows must then do nothing.
        table.GetField()->Properties().GetProperty(property)->SetSize(8);
        table.SetData(1, 9, 1);
        EXPECT_FALSE(table) << property;
        EXPECT_FALSE(table.AddRows(1));
        EXPECT_EQ(table.GetColumnInfo(1), nullptr);
    }
}

TEST(ServiceLayer, StoresPointsAndMarksOnlyRealChanges)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    TPServiceLayer::CreateServiceLayer(dataSet, "Selection");
    TPServiceLayer layer = TPServiceLayer::CreateServiceLayer(dataSet, "Grains");
    ASSERT_EQ(layer.AddObject("sel.line"), 1);
    const TSelPoints line{{1, 2}, {3.5, 4}};
    dataSet->SetModified(false);
    layer.GetObjectA(1).SetPoints(line);
    EXPECT_TRUE(dataSet->IsModified());

    // Layers and objects count from 1: "Grains" was made second, so its full name takes 2, and
    // object 0 is invalid.
    TPServiceLayer found(dataSet, TPServiceLayer::ServiceLayerFullName(2, "Grains"));
    EXPECT_EQ(found.GetObjectA(1).GetPoints(), line);
    dataSet->SetModified(false);
    // Setting the type and points already stored must leave the data set unmodified.
    found.SetObjectType(1, "sel.line");
    found.GetObjectA(1).SetPoints(line);
    EXPECT_FALSE(dataSet->IsModified());

    EXPECT_FALSE(found.GetObjectA(0));
    layer.GetField()->Properties().GetProperty("Object1.Points")->SetSize(20);
    EXPECT_FALSE(found.GetObjectA(1));
    // With its own property cut, "Grains" drops out of the list and "Selection" remains.
    layer.GetField()->Properties().GetProperty(ServiceLayerKind)->SetSize(1);
    EXPECT_EQ(TPServiceLayer::GetServiceLayerList(dataSet).size(), 1u);
}

} // namespace
} // namespace zr
