/*
 * Tests how long fields, data sets and attached objects live, and how fields are named and
 * property records read. Fields keep their data set by reference, while a field's object list owns
 * receivers that in turn refer back to the field, so closing the data set has to break that
 * circle. The receiver type runs a function given by the test for each event, which lets a test
 * remove objects in the middle of a delivery.
 */
#include "api/events.h"
#include "platform/data/data_set.h"
#include "platform/data/property.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zr {
namespace {

/// Holds its field as a view does.
struct TReceiver : IZRClass {
    TReceiver(IZRDataField* field, std::function<void(TReceiver*, int)> onEvent)
        : Field(field), OnEvent(std::move(onEvent))
    {}

    IZRDataSet* GetDataSet() const override { return nullptr; }
    IZRDataField* GetDataField() const override { return Field; }
    QString GetName() const override { return "Receiver"; }
    IZRFactoryClass* GetOwner() const override { return nullptr; }
    void HandleEvent(int event, void*, void*) override
    {
        // A copy on the stack, because the function may remove this receiver and so destroy
        // `OnEvent` while it is running.
        const auto survivor = OnEvent;
        survivor(this, event);
    }

    IH<IZRDataField> Field;
    std::function<void(TReceiver*, int)> OnEvent;
};

TEST(DataSetLife, FieldKeepsItsDataSetAndOutlivesItsRemoval)
{
    IH<TZRDataSet> dataSet = TZRDataSet::Create();
    dataSet->SetName("/data/scan.vrx");
    const IH<IZRDataField> field = dataSet->AddField("Topography", "Height", {{"Note", {std::byte{'x'}}}});
    dataSet->RemoveField(field);
    // Drops the test's own reference; from here on only the field keeps the data set alive.
    dataSet = nullptr;

    EXPECT_TRUE(field->IsDetached());
    EXPECT_THAT(field->GetDataSet()->ListFields(), testing::IsEmpty());
    EXPECT_EQ(field->GetDisplayName(TNameScope::Program), "scan.vrx: Height");
    EXPECT_EQ(TZRPropertyStr(&field->Properties(), "Note").Get(), "x");
}

TEST(DataSetLife, ReceiversMayRemoveThemselvesAndOthers)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    IZRDataField* field = dataSet->AddField("Topography", "Height", {});
    const auto add = [field](auto onEvent) {
        return field->Objects().Add("", std::make_unique<TReceiver>(field, onEvent));
    };

    // Captured by reference, as it is set only after the first receiver, which removes it, has
    // been added.
    IZRClass* victim = nullptr;
    std::vector<int> heard;
    add([&](TReceiver* self, int) {
        field->Objects().Remove(victim);
        field->Objects().Remove(self);
    });
    victim = add([](TReceiver*, int) { ADD_FAILURE() << "a removed object got an event"; });
    add([&](TReceiver*, int event) { heard.push_back(event); });

    field->DataChanged();
    dataSet->Close();
    EXPECT_THAT(heard, testing::ElementsAre(ZRE_DATA_CHANGED, ZRE_DETACH));
    // `AddRef` gives the new count: 2 means that the test held the only reference left after
    // `Close`. The `Release` below balances it.
    EXPECT_EQ(dataSet->AddRef(), 2);
    dataSet->Release();
}

TEST(DataSetLife, EveryFieldIsFoundByItsDisplayName)
{
    const IH<TZRDataSet> dataSet = TZRDataSet::Create();
    QStringList names;
    for (const char* type : {"Topography", "Phase", "Topography"})
        dataSet->AddField(type, "Forward", {});
    for (IZRDataField* field : dataSet->ListFields()) {
        names.append(field->GetDisplayName());
        EXPECT_EQ(dataSet->FindFieldByName(names.last()), field);
    }
    // The listing groups fields by type, so "Phase", added second, comes last.
    EXPECT_EQ(names, QStringList({"Forward", "Forward (2)", "Forward [Phase]"}));
}

TEST(Property, BlockShorterThanItsRecordIsAbsent)
{
    TPropertyOwner owner;
    TZRPropertyStr(&owner, "Record").Set("abc");
    // Three letters and the closing null: 4 bytes, fewer than the 8 of a double.
    EXPECT_EQ(owner.GetProperty("Record")->GetSize(), 4U);
    EXPECT_EQ(TZRPropertyRef<double>(&owner, "Record").Data(), nullptr);
    EXPECT_EQ(TZRProperty<double>(&owner, "Record").Get(), 0);

    *TZRPropertyRef<double>(&owner, "Record", true).Data() = 2.5;
    EXPECT_EQ(TZRProperty<double>(&owner, "Record").Get(), 2.5);
    EXPECT_EQ(TZRPropertyRef<double>(&owner, "", true).Data(), nullptr);
}

} // namespace
} // namespace zr
