#include "protocol/core/protocol_manager.h"

#include "platform/data/data_set.h"
#include "platform/data/property.h"
#include "protocol/core/stored_protocol.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zr::protocol {
namespace {

IH<TZRDataSet> DataSetNamed(const QString& name)
{
    IH<TZRDataSet> dataSet = TZRDataSet::Create();
    dataSet->SetName(name);
    return dataSet;
}

TEST(ProtocolManager, RecordsGoToTheSourceAndLeaveWithIt)
{
    TProtManager manager;
    const IH<TZRDataSet> source = DataSetNamed("scan.vrx");
    const IH<TZRDataSet> derived = DataSetNamed("cut");
    manager.AddRecordParams(source, "gate", {"a=1", "DataField=Leveling Plane"});
    manager.AssociateDataSet(source, derived);
    manager.AddRecordParams(derived, "gate", {});
    manager.AddRecord(DataSetNamed(""), "gate", "dropped");
    const QStringList records{R"(gate~a=1 "DataField=Leveling Plane")", "gate:0~"};
    EXPECT_EQ(manager.GetProtocol(derived), records);

    // Another copy of the file, loaded only to be read, takes nothing with it.
    manager.Forget(DataSetNamed("scan.vrx"));
    EXPECT_EQ(manager.GetProtocol(source), records);
    manager.Forget(source);
    EXPECT_EQ(manager.GetProtocol(source), std::nullopt);
    EXPECT_EQ(manager.GetProtocol(derived), std::nullopt);
}

TEST(ProtocolManager, ReplayAsksAboutEveryRecordThatFails)
{
    TProtManager manager;
    const IH<TZRDataSet> dataSet = DataSetNamed("scan.vrx");
    QStringList played;
    manager.RegisterGate("gate", [&](IZRDataSet*, const QString& text, const QStringList& params) {
        played.append(params.join('|'));
        return text == "throw" ? throw std::runtime_error("no") : text != "refuse";
    });
    const QStringList bad{"", "~a", "gate", "Gate~a", "gate:x~a", "gate:0~a", "gate~refuse", "gate~throw", "stop~"};
    manager.SetProtocol(dataSet, QStringList{R"(gate~a "b ~c")"} + bad + QStringList{"gate~unreached"});

    QStringList asked;
    manager.PlayProtocol(dataSet, [&](const QString& record) { return (asked << record).last() != "stop~"; });
    EXPECT_EQ(asked, bad);
    EXPECT_EQ(played, QStringList({"a|b ~c", "refuse", "throw"}));
}

TEST(StoredProtocol, IsDelimitedByByte182)
{
    const IH<TZRDataSet> dataSet = DataSetNamed("scan.vrx");
    const QStringList records{"a~1", "b~Я 2"};
    StoreProtocol(*dataSet, records);
    EXPECT_THAT(TZRPropertyA<char>(&dataSet->Properties(), "Protocol").Data(),
                testing::ElementsAreArray("a~1\xB6\"b~\xDF 2\""));
    EXPECT_EQ(ReadStoredProtocol(*dataSet), records);
}

} // namespace
} // namespace zr::protocol
