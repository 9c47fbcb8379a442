#include "protocol/core/protocol_manager.h"

#include "framework/core/parameters.h"
#include "platform/data/data_set.h"
#include "platform/data/property.h"
#include "platform/system/delimited_text.h"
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

TEST(ProtocolManager, ReplayFindsSourcesUnderTheNamingOfTheRecords)
{
    TProtManager manager;
    const IH<TZRDataSet> dataSet = DataSetNamed("scan.vrx");
    dataSet->AddField("Height", "Topography", {});
    // A result saved with the data, which a step of the replay is named after too.
    dataSet->AddField("Height", "Medium filter 3x3", {});

    // "make" makes a result named as today and as before; "use" finds its source and tells which it found.
    QStringList used;
    manager.RegisterGate("make", [&](IZRDataSet* target, const QString&, const QStringList& params) {
        const TParameterList items(params);
        IZRDataField* result = target->AddField("Height", items.Value("today"), {});
        manager.AddReplayedResult(result, {items.Value("today"), items.Value("before")});
        return true;
    });
    manager.RegisterGate("use", [&](IZRDataSet* target, const QString&, const QStringList& params) {
        const QString name = TParameterList(params).Value("DataField");
        IZRDataField* source = manager.FindRecordedField(target, name);
        if (!source)
            manager.StopReplay("Use it", name);
        const std::vector<IZRDataField*> fields = target->ListFieldsByAge();
        const auto age = std::ranges::find(fields, source) - fields.begin();
        used.append(source ? QString("%1 (age %2)").arg(name).arg(age) : name);
        return source != nullptr;
    });
    const QStringList made{
        R"(make~"today=Medium filter 3x3" "before=Medium filter 3x3")",
        R"(make~"today=Medium filter 4x3" "before=Medium filter 5x3")",
        R"(make~"today=Medium filter 4x3" "before=Medium filter 5x3")",
        R"(make~"today=Medium filter 5x3" "before=Medium filter 5x3")",
    };
    const auto play = [&](const QStringList& uses) {
        // A replay knows only the results of its own steps.
        while (dataSet->ListFieldsByAge().size() > 2)
            dataSet->RemoveField(dataSet->ListFieldsByAge().back());
        used.clear();
        std::optional<TProtManager::TReplayStop> stop;
        QStringList records = made;
        for (const QString& name : uses)
            records.append(JoinDelimited({"DataField=" + name}, u' ').prepend("use~"));
        manager.SetProtocol(dataSet, records);
        manager.PlayProtocol(
            dataSet, [](const QString&) { return true; },
            [&](const TProtManager::TReplayStop& stopped) { stop = stopped; });
        return std::pair(used, stop);
    };

    // Ages: 0 Topography, 1 the stored result, 2 to 5 the results of the four "make" steps.
    const struct {
        QStringList Uses;
        QStringList Found;
    } replays[] = {
        // Today's naming: the stored field keeps its name, and the results are numbered after it.
        {{"Medium filter 3x3", "Medium filter 3x3 (2)", "Medium filter 4x3 (2)", "Medium filter 5x3"},
         {"Medium filter 3x3 (age 1)", "Medium filter 3x3 (2) (age 2)", "Medium filter 4x3 (2) (age 4)",
          "Medium filter 5x3 (age 5)"}},
        // The earlier naming, once a source tells it apart, holds for the rest: 5x3 is the first of three.
        {{"Medium filter 5x3 (2)", "Medium filter 5x3", "Medium filter 5x3 (3)", "Topography"},
         {"Medium filter 5x3 (2) (age 4)", "Medium filter 5x3 (age 3)", "Medium filter 5x3 (3) (age 5)",
          "Topography (age 0)"}},
    };
    for (const auto& [uses, found] : replays) {
        const auto [usedNow, stop] = play(uses);
        EXPECT_EQ(usedNow, found);
        EXPECT_FALSE(stop);
    }

    // A missing source ends the replay at its step, and says which.
    const auto [usedNow, stop] = play({"Medium filter 4x3", "Leveling Plane", "Topography"});
    EXPECT_EQ(usedNow, QStringList({"Medium filter 4x3 (age 3)", "Leveling Plane"}));
    ASSERT_TRUE(stop);
    EXPECT_EQ(std::tuple(stop->Step, stop->Steps, stop->Replayed, stop->Function, stop->MissingName),
              std::tuple(5, 7, 5, QString("Use it"), QString("Leveling Plane")));
    EXPECT_EQ(dataSet->ListFieldsByAge().size(), 6u);
    // Outside a replay only the fields' own names count.
    EXPECT_EQ(manager.FindRecordedField(dataSet, "Medium filter 5x3 (2)"), nullptr);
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
