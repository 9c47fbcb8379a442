#include "afmclient/parameters/scales.h"
#include "afmclient/tests/scripted_instrument.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zr::afmclient {
namespace {

using test::WaitFor;
using testing::ElementsAre;
using testing::IsEmpty;
using Link = TScriptedInstrument;

TEST_F(Link, SendsTheseExactBytes)
{
    Client.Settings.Connect.UserName = "Ян";
    Connect();
    Client.Doc.SendInt(TDocCommon::Pattern, -1);
    Client.Link.SendBlock(TBlockKey::Coefficients, "ab");

    const QByteArray expected = QByteArray::fromHex("11000000 7c050000 0000 0d00 4d79206e616d6520697320 dfed"
                                                    "15000000 e8050000 0000 1100 492077616e74206265206d617374657221"
                                                    "08000000 02020000 0400 ffff 0000 0000"
                                                    "10000000 1c030000 0500 0100 0200 0600 00000000e0ffef40"
                                                    "0c000000 d0000000 0700 0100 0300 02000000 6162");
    ASSERT_TRUE(WaitFor([&] { return Peer->bytesAvailable() >= expected.size(); }));
    EXPECT_STREQ(Peer->readAll().toHex(' '), expected.toHex(' '));
}

TEST_F(Link, ReadsFramesHoweverTheStreamIsCut)
{
    Connect();
    // The set point 2.5; the same with a wrong sum; a text of the greatest length.
    const QByteArray stream = QByteArray::fromHex("10000000 4e000000 0400 0100 0100 0400 0000000000000440"
                                                  "10000000 4e000000 0400 0100 0100 0400 0000000000000840");
    for (const char byte : stream) {
        const qsizetype before = Received.size();
        Peer->write(&byte, 1);
        ASSERT_TRUE(WaitFor([&] { return Received.size() > before; }));
    }
    EXPECT_EQ(Client.Doc.Value(TDocFeedback::SetPoint), 2.5);
    EXPECT_EQ(Received.last(), "\xFF\x02");

    const QString text(0xFFFF - 6, 'x');
    Peer->write(TOutgoing::Text("Info: " + text).Frame() + TOutgoing::Text("Error: last").Frame());
    Peer->disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return Notices.size() == 3; }));
    EXPECT_TRUE(Notices[0] == text);
    EXPECT_EQ(Notices[1], "last");
    EXPECT_FALSE(Client.Link.IsConnected() || Client.Link.IsMaster());
}

TEST_F(Link, AFrameBeyond64MiBEndsTheConnection)
{
    Connect();
    Peer->write(QByteArray::fromHex("01000004 00000000"));
    ASSERT_TRUE(WaitFor([&] { return !Client.Link.IsConnected(); }));
    EXPECT_THAT(Notices, ElementsAre(testing::Truly([](const QString& text) { return text.contains("64 MiB"); })));

    Connect();
    EXPECT_TRUE(Client.Link.IsMaster());
}

TEST_F(Link, WhatArrivesDuringAMessageWaitsItsTurn)
{
    Connect();
    std::vector<double> events;
    Client.Doc.Observe(TDocFeedback::P, &Client.Doc, [&](double value) {
        events.push_back(value);
        if (value == 1) {
            TellValue(TDocFeedback::P, 2);
            Client.Link.Disconnect();
        }
        events.push_back(Client.Link.IsConnected() ? -value : 0);
    });
    TellValue(TDocFeedback::P, 1);
    EXPECT_THAT(events, ElementsAre(1, -1, 2, -2));
    EXPECT_FALSE(Client.Link.IsConnected());
}

TEST_F(Link, OnlyItsOwnNameMakesItMaster)
{
    for (const QString user : {"", "Ann"}) {
        Client.Settings.Connect.UserName = user;
        Connect();
        for (const QString name : {"127.0.0.1", "Direct", "Ann", "Anna", ""}) {
            Tell(TOutgoing::Text("Master is " + name));
            EXPECT_EQ(Client.Link.IsMaster(), name == (user.isEmpty() ? "127.0.0.1" : user)) << user << '/' << name;
        }
        Client.Link.Disconnect();
    }
}

TEST_F(Link, MessagesThatDoNotFitAreDroppedWhole)
{
    using enum simulator::TMessageType;
    Connect();
    const QByteArray state(40, '\0');
    Tell(TOutgoing(Values).Put<quint16>(2).Put<quint16>(1).Put<quint16>(5).Put(7.0));
    Tell(ValueList(TDocFeedback::P, std::nan("")));
    Tell(TOutgoing(Text).Put<quint16>(50).PutBytes("Error: cut"));
    Tell(TOutgoing::Notification(simulator::TBlockKey::State, state.first(39)));
    TOutgoing two = TOutgoing(Notification).Put<quint16>(2).Put<quint16>(2).Put<quint32>(40).PutBytes(state);
    Tell(two.Put<quint16>(1).Put<quint32>(16).Put(3.0));
    EXPECT_EQ(Client.Doc.Value(TDocFeedback::P), 0);
    EXPECT_EQ(Client.Doc.State().Load, 32767);
    EXPECT_THAT(Notices, IsEmpty());

    Tell(two.Put(4.0));
    EXPECT_EQ(Client.Doc.State().Load, 0);
    EXPECT_EQ(Client.Processes.Drive.Current(), (TDPoint{3, 4}));
}

TEST_F(Link, ValuesAreStoredAsTheirTypeHoldsThem)
{
    Connect();
    const std::tuple<TParameterId, double, double> cases[] = {
        {TDocCommon::IdlePerLine, 2.9, 2},
        {TDocCommon::IdlePerLine, -1, 65535},
        {TDocCommon::Laser, -0.5, 1},
        {TDocArea::SpringConstant, 0.25, 0.25},
        {TDocGenerator::SweepStop, 70000.7, 70000},
        {{2, 34}, 5, 0},
    };
    for (const auto& [id, sent, stored] : cases) {
        TellValue(id, sent);
        EXPECT_EQ(Client.Doc.Value(id), stored) << id.Group << ',' << id.Id;
    }

    Client.Doc.SetAttribute({7, 5}, 1, 900);
    EXPECT_EQ(Client.Doc.ReadingRange(TReading::Load, 1), (TRange{0, 900}));
    EXPECT_EQ(Client.Doc.ReadingRange(TReading::Load, 0), (TRange{0, 65535}));
}

TEST_F(Link, OnlyTheMasterRestoresAModesSetPointAndOnlyOneItHeard)
{
    for (const bool master : {true, false}) {
        Connect(master);
        TellValue(TDocFeedback::SetPoint, 420);
        // Mode 1 has no set point yet: its mode goes alone, and the instrument keeps its own.
        TellValue(TDocCommon::AfmMode, 1);
        TellValue(TDocCommon::AfmMode, 0);
        TellValue(TDocCommon::AfmMode, 1);
        EXPECT_EQ(Sent, master ? QByteArrayList{SetValueMessage(TDocFeedback::SetPoint, 420)} : QByteArrayList());
        TellValue(TDocCommon::AfmMode, 0);
        Client.Link.Disconnect();
    }
}

TEST_F(Link, ScalesCopeWithMissingLimitsAndRounding)
{
    Connect();
    EXPECT_EQ(TDriveScale(Client.Doc, TDocDrive::DistanceZ).WholeSteps(5.5), 5);
    for (quint16 kind = 1; const double limit : {100.0, 0.1, 1000.0, 1.0})
        Client.Doc.SetAttribute(TDocDrive::DistanceZ, kind++, limit);
    const TDriveScale scale(Client.Doc, TDocDrive::DistanceZ);
    EXPECT_EQ(scale.WholeSteps(0.79), 7);
    for (int steps = 1; steps <= 1000; ++steps)
        ASSERT_EQ(scale.WholeSteps(scale.StepsToDistance(steps)), steps);

    EXPECT_NEAR(DelayAtPosition(1), 1, 1e-9);
    EXPECT_EQ(PositionOfDelay(255), 1024);

    TellValue(TDocCommon::StoredLoad, 0);
    EXPECT_EQ(Client.Loads.GetSetPointPercent(), 100);
    TellValue(TDocCommon::StoredLoad, 4 * 32767);
    EXPECT_EQ(Client.Loads.GetSetPointPercent(), 25);
}

} // namespace
} // namespace zr::afmclient
