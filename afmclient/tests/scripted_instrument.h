/*
 * Gives a test a client whose instrument is the test itself. The constructor starts a local server
 * and collects notices, finished data sets and the bytes passed each way. Connect has to come
 * first: it makes the connection, tells the client who is master and empties the byte records, so
 * these start with the test's own traffic. After that Tell plays the instrument's messages into
 * the client.
 */
#pragma once

#include "afmclient/processes/client.h"
#include "platform/data/data_set.h"
#include "simulator/instrument/wire.h"
#include "tests/support/input.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace zr::afmclient {

using simulator::TOutgoing;

/// A client without windows, connected to a socket on which the test plays the instrument.
class TScriptedInstrument : public testing::Test {
protected:
    TScriptedInstrument()
    {
        EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
        // The server was given no port, so the system chose a free one, known only after
        // listening.
        Client.Settings.Connect.Port = FServer.serverPort();
        QObject::connect(&Client.Notices, &TNotices::Posted,
                         [this](TNoticeKind, const QString& text) { Notices << text; });
        QObject::connect(&Client.Recording, &TRecording::HandedOver,
                         [this](IZRDataSet* set) { Results.emplace_back(set); });
        QObject::connect(&Client.Link, &TAfmBridge::BytesPassed, [this](QByteArrayView bytes, bool received) {
            (received ? Received : Sent).append(bytes.toByteArray());
        });
    }

    void Connect(bool asMaster = true)
    {
        Client.Link.Connect(asMaster);
        ASSERT_TRUE(test::WaitFor([this] { return Client.Link.IsConnected() && FServer.hasPendingConnections(); }));
        // Owned by FServer; null until Connect has succeeded.
        Peer = FServer.nextPendingConnection();
        Tell(TOutgoing::Text(asMaster ? "Master is 127.0.0.1" : "Master is somebody"));
        TellValue({}, 0);
        Sent.clear();
        Received.clear();
    }

    /// Past the socket, so that it has been handled on return.
    void Tell(const TOutgoing& message)
    {
        // Kept in a variable so that the pointer passed on stays valid during Receive.
        const QByteArray frame = message.Frame();
        Client.Link.Receive(frame.constData(), static_cast<int>(frame.size()));
    }

    // The body is a count of one, then group, id and value.
    static TOutgoing ValueList(TParameterId id, double value)
    {
        return TOutgoing(simulator::TMessageType::Values).Put<quint16>(1).Put(id.Group).Put(id.Id).Put(value);
    }

    void TellValue(TParameterId id, double value) { Tell(ValueList(id, value)); }

    static QByteArray SetValueMessage(TParameterId id, double value)
    {
        return BodyOf(TOutgoing(simulator::TMessageType::SetValue).Put<quint16>(1).Put(id.Group).Put(id.Id).Put(value));
    }

    static QByteArray BodyOf(const TOutgoing& message) { return message.Frame().mid(FrameHeaderSize); }

    QStringList Notices;
    QByteArrayList Sent;
    QByteArrayList Received;
    std::vector<IH<IZRDataSet>> Results;
    QTcpSocket* Peer = nullptr;
    // The function creates an empty data set each time a recording asks for one.
    TAfmClient Client{[] { return IH<IZRDataSet>(TZRDataSet::Create().Get()); }};

private:
    QTcpServer FServer;
};

} // namespace zr::afmclient
