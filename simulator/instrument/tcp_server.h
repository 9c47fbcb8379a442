#pragma once

#include "simulator/instrument/instrument.h"

#include <QTcpServer>

namespace zr::simulator {

/// Serves an instrument, which must outlive it, to TCP clients on this machine.
class TTcpServer {
public:
    static constexpr quint16 DefaultPort = 1024;

    explicit TTcpServer(TInstrument& instrument);

    /// Port 0 picks a free one.
    bool Listen(quint16 port) { return FServer.listen(QHostAddress::LocalHost, port); }
    quint16 Port() const { return FServer.serverPort(); }
    QString Error() const { return FServer.errorString(); }

private:
    QTcpServer FServer;
};

} // namespace zr::simulator
