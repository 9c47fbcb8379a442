/*
 * Plays the server's side of a scan over a local TCP connection and times how the client takes it
 * in. A headers frame names the channels and gives the matrix size, after which the client opens
 * its scan view; line frames then follow, one per iteration. The frames are built before the loop,
 * so their encoding is not measured.
 */
#include "afmclient/link/settings.h"
#include "afmclient/link/wire.h"
#include "afmclient/processes/process_messages.h"
#include "platform/system/ansi_text.h"
#include "tests/support/test_bed.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <cmath>

namespace zr::bench {
namespace {

using namespace afmclient;

constexpr const char* Channels[] = {"Topography", "Deflection", "Torsion", "4th channel"};

TByteWriter ScanMessage(TProcessOp op)
{
    TByteWriter message = NewMessage(TMessageType::Process);
    return message.Write<TProcessGroup>(TProcessGroup::ScanMatrix)
        .Write<TProcessOp>(op)
        .Write<qint32>(1)
        .Write<quint8>(0);
}

TByteWriter& WriteNames(TByteWriter& message, const char* channel)
{
    // The name takes 30 characters whatever its length, and goes out twice in a row.
    std::array<char, 30> name{};
    SetFixedText(name, channel);
    return message.WriteArray<char>(name).WriteArray<char>(name);
}

QByteArray HeadersFrame(quint16 size)
{
    TByteWriter message = ScanMessage(TProcessOp::Headers).Write<quint32>(std::size(Channels));
    for (const char* channel : Channels)
        WriteNames(message, channel).Write<TSPMMatrixMinInfo>({.Nx = size, .Ny = size, .DataType = dt2us});
    return MakeFrame(message.Bytes());
}

QByteArray LineFrame(int size, int line)
{
    TByteWriter message = ScanMessage(TProcessOp::Data);
    // The count of channels is 16 bits wide here but 32 in the headers frame.
    message.Write<quint16>(line).Write<quint16>(std::size(Channels)).Write<quint32>(size);
    for (const char* channel : Channels) {
        WriteNames(message, channel);
        // The values fit 16 bits: for 1024 samples and lines they stay between 26000 and 30000 +
        // 5115 + 3069 + 4000 = 42184.
        for (int x = 0; x < size; ++x)
            message.Write<quint16>(
                std::lround(30000 + 5 * x + 3 * line + 4000 * std::sin(x / 20.0) * std::sin(line / 20.0)));
    }
    return MakeFrame(message.Bytes());
}

/// One line of four channels, from the socket to both data sets and the open windows, with levelling on and all
/// four panes shown. The windows paint at their own pace meanwhile, and that time is included.
void ScanLine(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    std::vector<QByteArray> lines;
    for (int line = 0; line < size; ++line)
        lines.push_back(LineFrame(size, line));

    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    test::TTestBed bed({"zrafmrpclient"});
    // The system picks the port when the server starts to listen, so the client's settings are
    // written after that, and before the restart and the connect command.
    std::ignore = ToptAfmConnect{.Port = server.serverPort()}.Write(bed.Host().GetBasePath() + "\\RPAfmClient");
    bed.Restart();
    bed.Trigger("AFM/Connect as guest");
    if (!test::WaitFor([&] { return server.hasPendingConnections(); }))
        return state.SkipWithError("the client did not connect");

    QTcpSocket& client = *server.nextPendingConnection();
    client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    client.write(HeadersFrame(size));
    if (!test::WaitFor([&] { return !bed.Windows().empty(); }))
        return state.SkipWithError("the scan view did not open");
    test::Click(bed.Find<QWidget>("chbOnFlyLeveling"));
    test::Click(bed.Find<QWidget>("chbShowAllFields"));
    // The same window for every size of matrix, so that a frame has the same number of pixels.
    bed.Windows().front()->SetClientSize({600, 600});
    test::Settle();

    int line = 0;
    for (auto _ : state) {
        // Past the last line the scan starts over: 8192 iterations are 32 passes of 256 lines or 8
        // of 1024.
        client.write(lines[line++ % size]);
        client.flush();
        // This handles what is pending without waiting for the line just sent, so some of its work
        // may fall into a later iteration.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ScanLine)->Arg(256)->Arg(1024)->Iterations(8 * 1024);

} // namespace
} // namespace zr::bench
