/*
 * Links TCP clients to the instrument, with one link object per connection. Received bytes go
 * straight to the instrument, which sends frames back through the link. The server owns the links
 * and each link owns its socket, so a disconnect, a refusal by the instrument or a hopeless
 * backlog all end in deleting the link.
 */
#include "simulator/instrument/tcp_server.h"

#include <QTcpSocket>

namespace zr::simulator {

namespace {

/// Lives as long as its socket.
class TSocketLink final : public QObject, private IClientLink {
public:
    TSocketLink(TInstrument& instrument, QTcpSocket* socket, QObject* parent)
        : QObject(parent), FInstrument(instrument), FSocket(socket)
    {
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // What is on its way cannot be called back by a stop, so keep it little.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, Backlog);
        // Deferred, because the socket is still emitting its signal and would be deleted along
        // with the link.
        connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this] {
            if (!FInstrument.Receive(*this, FSocket->readAll()))
                deleteLater();
        });
        // Comes last, so that the socket is set up before the instrument can use the link.
        FInstrument.Attach(*this);
    }

    // Runs while the socket still exists, since child objects are deleted later, in the QObject
    // destructor.
    ~TSocketLink() override { FInstrument.Detach(*this); }

private:
    static constexpr int Backlog = 64 << 10;
    static constexpr int HopelessBacklog = 256 << 20;

    void Send(const QByteArray& frame) override
    {
        if (FSocket->bytesToWrite() > HopelessBacklog)
            deleteLater();
        else if (FSocket->state() == QAbstractSocket::ConnectedState)
            FSocket->write(frame);
    }

    QString Address() const override { return FSocket->peerAddress().toString(); }
    bool IsKeepingUp() const override { return FSocket->bytesToWrite() < Backlog; }

    TInstrument& FInstrument;
    QTcpSocket* FSocket;
};

} // namespace

TTcpServer::TTcpServer(TInstrument& instrument)
{
    QObject::connect(&FServer, &QTcpServer::newConnection, [this, &instrument] {
        // One signal may stand for several waiting connections.
        while (QTcpSocket* socket = FServer.nextPendingConnection())
            new TSocketLink(instrument, socket, &FServer);
    });
}

} // namespace zr::simulator
