/*
 * Checks the simulated instrument by the bytes it sends and by the state it ends in. Most tests
 * attach an in-process client that greets on construction, records the frames it is sent and looks
 * up the latest one of a kind. A run goes on after the request that starts it, so the tests wait
 * for its end before they look at results. The scan geometry is tested without a client, and the
 * last test talks to the built program over a real socket.
 */
#include "simulator/instrument/instrument.h"

#include "platform/system/byte_reader.h"
#include "simulator/instrument/cantilever.h"
#include "simulator/instrument/matrix_plan.h"
#include "simulator/instrument/sample.h"
#include "tests/support/input.h"
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace zr::simulator {
namespace {

using test::WaitFor;

/// "I want be master!" and the request for all values, written out by hand.
const QByteArray Greeting = QByteArray::fromHex("15000000 e8050000 0000 1100") + "I want be master!"
                            + QByteArray::fromHex("08000000 02020000 0400 ffff 0000 0000");

// Attaches and greets in its constructor, so the order in which two of these are declared decides
// which one is the master.
struct TFakeClient : IClientLink {
    TFakeClient(TInstrument& instrument) : Instrument(instrument)
    {
        Instrument.Attach(*this);
        Instrument.Receive(*this, Greeting);
    }

    void Send(const QByteArray& frame) override { Frames.append(frame); }
    QString Address() const override { return "127.0.0.1"; }
    bool IsKeepingUp() const override { return true; }

    void Ask(const TOutgoing& message) { Instrument.Receive(*this, message.Frame()); }
    void Set(TParameterId parameter, double value)
    {
        Ask(TOutgoing(TMessageType::SetValue).Put<quint16>(1).Put(parameter.Group).Put(parameter.Id).Put(value));
    }
    bool Heard(QByteArrayView text) const { return Frames.join().contains(text); }

    /// What follows the process header in the last message of that kind.
    QByteArray Last(TProcess process, TProcessOp op) const
    {
        // A frame opens with 8 bytes of length and byte sum. Bytes 8 to 13 identify the message,
        // process and operation and are the ones compared; the four after them are left out, and
        // the body begins at 18.
        const QByteArray head = TOutgoing::Process(process, op, 0).Frame().mid(8, 6);
        // Searched from the newest frame back, since a run may send many messages of one kind.
        const auto frame =
            std::find_if(Frames.rbegin(), Frames.rend(), [&](auto& each) { return each.mid(8, 6) == head; });
        return frame == Frames.rend() ? QByteArray() : frame->mid(18);
    }

    void Run(const TOutgoing& request)
    {
        Ask(request);
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(WaitFor([this] { return !Instrument.IsRunning(); }));
    }

    TInstrument& Instrument;
    QByteArrayList Frames;
};

TOutgoing Start(TProcess process)
{
    return TOutgoing::Process(process, TProcessOp::Start, 0);
}

TEST(Instrument, EchoesAValueByteForByteHoweverTheStreamIsCut)
{
    TInstrument instrument;
    TFakeClient master(instrument);
    master.Frames.clear();

    // Pattern := 9, once with a wrong byte sum; the instrument answers with its highest pattern, 7.
    const QByteArray stream = QByteArray::fromHex("10000000 71000000 0500 0100 0200 0600 0000000000002240"
                                                  "10000000 70000000 0500 0100 0200 0600 0000000000002240");
    // One byte per call, so the instrument must keep an unfinished frame between calls. The
    // payload adds up to 5 + 1 + 2 + 6 + 0x22 + 0x40 = 0x70: the first frame claims 0x71 and is
    // dropped with the link kept, the second gets the one answer.
    for (const char byte : stream)
        ASSERT_TRUE(instrument.Receive(master, QByteArrayView(&byte, 1)));
    EXPECT_EQ(master.Frames,
              QByteArrayList{QByteArray::fromHex("10000000 69000000 0400 0100 0200 0600 0000000000001c40")});
    // A length of ffffffff cannot belong to a frame, and here Receive answers false.
    EXPECT_FALSE(instrument.Receive(master, QByteArray::fromHex("ffffffff 00000000")));
}

TEST(Instrument, OnlyTheFirstClientIsMasterAndItsRunEndsWithIt)
{
    TInstrument instrument;
    TFakeClient master(instrument);
    master.Ask(Start(TProcess::ScanMatrix));
    // Joins while the scan is under way and must still be given its headers.
    TFakeClient guest(instrument);
    EXPECT_TRUE(master.Frames.first().endsWith("Master is 127.0.0.1"));
    EXPECT_TRUE(guest.Heard("Master is 127.0.0.1 (another client)"));
    EXPECT_FALSE(guest.Last(TProcess::ScanMatrix, TProcessOp::Headers).isEmpty());

    // Also a set point of 0, which would drive the tip into the sample, is taken as it is sent.
    master.Set(id::SetPoint, 0);
    // Sent after the master's 0, so the 0 would be overwritten if a guest's values counted.
    guest.Set(id::SetPoint, 300);
    EXPECT_EQ(instrument.Parameters()[id::SetPoint], 0);

    guest.Set(id::Pattern, 3);
    guest.Ask(TOutgoing::Process(TProcess::ScanMatrix, TProcessOp::Stop, 1));
    EXPECT_TRUE(guest.Heard("Error: "));
    EXPECT_EQ(instrument.Parameters()[id::Pattern], 0);
    EXPECT_TRUE(instrument.IsRunning());

    instrument.Detach(master);
    EXPECT_FALSE(instrument.IsRunning());
}

TEST(Instrument, PatternsStartInTheirCornerAndSeeTheSameSample)
{
    // The first two samples of the second line of a 4 by 3 matrix.
    const std::pair<TPoint, TPoint> expected[] = {{{0, 1}, {1, 1}}, {{1, 0}, {1, 1}}, {{3, 1}, {2, 1}},
                                                  {{2, 0}, {2, 1}}, {{3, 1}, {2, 1}}, {{2, 2}, {2, 1}},
                                                  {{0, 1}, {1, 1}}, {{1, 2}, {1, 1}}};
    TParameters parameters;
    parameters.Set(id::PointsX, 4);
    parameters.Set(id::PointsY, 3);
    for (int pattern = 0; pattern < 8; ++pattern) {
        parameters.Set(id::Pattern, pattern);
        const TMatrixPlan plan(TProcess::ScanMatrix, parameters);
        EXPECT_EQ(std::pair(plan.PlaceOf(1, 0), plan.PlaceOf(1, 1)), expected[pattern]) << pattern;
        // Even patterns keep Y within a line, odd ones change it.
        EXPECT_EQ(plan.PlaceOf(0, 1).Y == plan.PlaceOf(0, 0).Y, pattern % 2 == 0);

        // Column 2 of row 0 lies at (10000, 5000), on a ridge and 10 nm down the tilt.
        const double height = AxisIndexToValue(plan.Fields()[0].Info.Z, plan.SampleAt(0, 2, 0));
        EXPECT_NEAR(height, SampleAt({10000, 5000}).Height - 10, 5);
    }
}

TEST(Instrument, ForceCurveFollowsHertz)
{
    TInstrument instrument(TPace::Fast);
    TFakeClient master(instrument);
    master.Run(Start(TProcess::ForceCurve).Put<quint16>(1).Put(600.0).Put(300.0));

    const QByteArray data = master.Last(TProcess::ForceCurve, TProcessOp::Data);
    TByteReader reader(data);
    EXPECT_THAT(reader.ReadArray<quint32>(3), testing::ElementsAre(0, 200, 200));
    // A point is three doubles, 24 bytes, so skipping 199 of them reaches the last of the first
    // 200, where the curve has come to the 600 asked for.
    reader.Skip(199 * 24);
    EXPECT_EQ(reader.Read<double>(), 600);
    const auto deflection = reader.Read<double>();
    const double depth = 100 - deflection;
    // Hertz's law for a sphere, F = 4/3 * E / (1 - v^2) * sqrt(R) * depth^1.5, solved for E. With
    // v = 0.45, R = 10 and a force of 10 per unit of deflection, E must come to 0.5.
    EXPECT_NEAR(0.75 * (1 - 0.45 * 0.45) * 10 * deflection / (std::sqrt(10.0) * std::pow(depth, 1.5)), 0.5, 0.002);
}

TEST(Instrument, SweepTunesTheGeneratorAndTheDrivesMoveTheSample)
{
    TInstrument instrument(TPace::Fast);
    TFakeClient master(instrument);
    // Set far from the resonance, so that only the sweep can have brought it there.
    master.Set(id::Frequency, 1000);
    master.Run(Start(TProcess::FreqSweep));
    EXPECT_NEAR(instrument.Parameters()[id::Frequency], ResonanceFrequency, 20);

    // The signed number picks the drive and its direction. Here -2 moves X by +1.5; 1 leaves the
    // position alone and ends the engagement, and -1 with a length of 0 restores it.
    master.Run(Start(TProcess::Drive).Put<qint16>(-2).Put(1.5));
    master.Run(Start(TProcess::Drive).Put<qint16>(1).Put(2.0));
    EXPECT_EQ(instrument.Stage().Position, QPointF(1.5, 0));
    EXPECT_FALSE(instrument.Stage().IsEngaged());
    master.Run(Start(TProcess::Drive).Put<qint16>(-1).Put(0.0));
    EXPECT_TRUE(instrument.Stage().IsEngaged());
}

TEST(Instrument, ProgramServesAFreePort)
{
    QProcess server;
    server.start(QCoreApplication::applicationDirPath() + "/zr-instrument", {"--port", "0", "--fast"});
    ASSERT_TRUE(WaitFor([&] { return server.canReadLine(); }));
    const QString line = server.readLine().trimmed();
    ASSERT_TRUE(line.startsWith("listening on ")) << line;

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, line.section(' ', -1).toUShort());
    // Written before the connection stands; the socket keeps the bytes until it does.
    socket.write(Greeting + Start(TProcess::ScanLine).Frame());
    QByteArray heard;
    const QByteArray finished = TOutgoing::Process(TProcess::ScanLine, TProcessOp::Stop, 1).Frame();
    // What is read is gathered over all the tries, as the final frame may arrive in two parts.
    EXPECT_TRUE(WaitFor([&] { return heard.append(socket.readAll()).contains(finished); }));
    EXPECT_TRUE(heard.contains("Master is 127.0.0.1"));
    EXPECT_TRUE(heard.contains("Backward"));
    server.kill();
    server.waitForFinished();
}

} // namespace
} // namespace zr::simulator
