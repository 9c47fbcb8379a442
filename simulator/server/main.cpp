/*
 * Runs the simulated instrument as a console program: it reads port and pace from the command
 * line, puts one instrument behind a TCP server and hands control to the Qt event loop. The port
 * really bound is printed once listening has begun, so a parent process that asked for port 0 can
 * learn where to connect.
 */
#include "simulator/instrument/tcp_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace zr::simulator;

    const QCoreApplication application(argc, argv);
    const QCommandLineOption portOption("port", "Listen on port <N> of this machine; 0 picks a free one.", "N",
                                        QString::number(TTcpServer::DefaultPort));
    const QCommandLineOption fastOption("fast", "Send lines as fast as they are read.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A simulated atomic force microscope for zr.");
    parser.addHelpOption();
    parser.addOptions({portOption, fastOption});
    parser.process(application);

    bool isPort = false;
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    // toUShort reports failure for text, negatives and anything above 65535, so 70000 is refused
    // and does not wrap.
    if (!isPort) {
        std::fputs("zr-instrument: the port must be a number from 0 to 65535.\n", stderr);
        return 1;
    }

    TInstrument instrument(parser.isSet(fastOption) ? TPace::Fast : TPace::Real);
    TTcpServer server(instrument);
    if (!server.Listen(port)) {
        std::fprintf(stderr, "zr-instrument: cannot listen on port %d: %s.\n", port, qUtf8Printable(server.Error()));
        return 1;
    }
    std::printf("listening on %d\n", server.Port());
    // Into a pipe, stdout is usually block-buffered: without the flush a parent waiting for the
    // line would not see it.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
