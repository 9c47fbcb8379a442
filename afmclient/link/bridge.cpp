/*
 * Carries messages to and from the control module, over the driver's pipe or a TCP socket. Bytes
 * from either side collect in `FFrames`; `HandleFrames` takes out whole messages, and
 * `HandleMessage` turns them into signals by type. All sending ends in `SendFrame`, which adds the
 * frame and picks the transport. Closing has two steps: the transport goes first, and
 * `SocketDisconnected` reports the end once the waiting messages are handled.
 */
#include "afmclient/link/bridge.h"

#include "platform/system/ansi_text.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace zr::afmclient {

namespace {

/// What the net log shows for a receive fault.
constexpr QByteArrayView FrameIncomplete("\xFF\x00", 2);
constexpr QByteArrayView FrameCutShort("\xFF\x01", 2);
constexpr QByteArrayView FrameCorrupt("\xFF\x02", 2);

// Stands in the count field where no records follow: `RequestAllValues` sends it, and
// `HandleNotifications` takes it as an empty list.
constexpr quint16 NoCount = 0xFFFF;
// Five tries have four pauses between them, so a frame that cannot be written holds the caller for
// about 200 ms.
constexpr int SendTries = 5;
constexpr int SendPauseMs = 50;

constexpr std::pair<const char*, TNoticeKind> NoticeMarkers[] = {
    {"Info: ", TNoticeKind::Information},
    {"Warning: ", TNoticeKind::Warning},
    {"Error: ", TNoticeKind::Error},
};

} // namespace

TAfmBridge::TAfmBridge(const ToptAfmConnect& settings, TNotices& notices) : FSettings(settings), FNotices(notices)
{
    FSocket.setProxy(QNetworkProxy::NoProxy);
    connect(&FSocket, &QTcpSocket::connected, this, &TAfmBridge::SocketConnected);
    connect(&FSocket, &QTcpSocket::readyRead, this, &TAfmBridge::SocketRead);
    // Qt reports a close by the other side as a socket error too, so this one connection covers
    // failed attempts and lost links.
    connect(&FSocket, &QTcpSocket::errorOccurred, this, &TAfmBridge::SocketError);
}

TAfmBridge::~TAfmBridge()
{
    // Closes the transport without `ConnectionChanged`, unlike `Disconnect`.
    CloseTransport();
}

void TAfmBridge::Connect(bool wantMaster)
{
    if (FConnected)
        return;
    FWantMaster = wantMaster;
    // `FConnected` is still false while a TCP attempt is pending, so a second call gets here. It
    // drops that attempt and any leftover bytes.
    FSocket.abort();
    FFrames = {};
    if (OpenDirectLink()) {
        // A pipe has no signal for being connected, so the step is called directly. Frames that
        // came during opening wait in `FFrames`, because `HandleFrames` does nothing until
        // `FConnected` is set.
        SocketConnected();
        emit Logged("Установлено прямое подключение к управляющему модулю");
        // A driver may have spoken while it was being opened.
        return HandleFrames();
    }
    emit Logged("Установливается сетевое подключение к управляющему модулю");
    const QString host = FSettings.IP.trimmed();
    // Only starts the attempt; the outcome arrives in `SocketConnected` or `SocketError`. The port
    // is held to 16 bits: 70000 becomes 65535.
    FSocket.connectToHost(host.isEmpty() ? ToptAfmConnect::LocalHost : host, std::clamp(FSettings.Port, 0, 0xFFFF));
}

bool TAfmBridge::OpenDirectLink()
{
    if (FDriver.SetFileName("afmrpdrv.dll")) {
        if (const auto open = FDriver.Resolve<std::remove_pointer_t<TAfmDrvDirectConnect>>(DirectConnectEntryName))
            FPipe = open(QCoreApplication::instance(), this);
    }
    // Without a pipe the library is of no use, and `Connect` goes on to TCP.
    if (!FPipe)
        std::ignore = FDriver.SetFileName({});
    return FPipe != nullptr;
}

void TAfmBridge::Disconnect()
{
    // Must come before `CloseTransport`, whose `abort` throws away what has not been read.
    FFrames.Append(FSocket.bytesAvailable() > 0 ? FSocket.readAll() : QByteArray());
    CloseTransport();
    // Without a link this stays false, and no end is reported. When a message handler calls
    // `Disconnect`, the nested `HandleFrames` returns at once, and the outer one handles the
    // remaining messages and then reports the end.
    FClosing = FConnected;
    HandleFrames();
}

void TAfmBridge::CloseTransport()
{
    // `FPipe` is emptied first, so a repeated call does not stop the driver twice. The stop
    // function has to be resolved before the library's name is cleared below.
    if (std::exchange(FPipe, nullptr)) {
        if (const auto kill = FDriver.Resolve<std::remove_pointer_t<TKillAfmServer>>(KillServerEntryName))
            kill(QCoreApplication::instance());
        std::ignore = FDriver.SetFileName({});
    }
    // A last request, such as a stop, still goes out.
    const QSignalBlocker silence(FSocket);
    // Signals are blocked here, since an error while flushing would otherwise reach `SocketError`
    // and call `Disconnect` again.
    FSocket.flush();
    FSocket.abort();
}

void TAfmBridge::SocketConnected()
{
    // Has to precede the requests below, because `SendFrame` drops everything while this is false.
    FConnected = true;
    // The trip through the ANSI code page gives the name the form in which it is sent, so that
    // `IsOwnName` can compare it with the module's answer.
    FUserName = FromAnsi(ToAnsi(FSettings.UserName));
    FSocket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    FSocket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Set before the signal, so its receivers already see the initial load. `HandleValueList` ends
    // it.
    FInitialLoad = true;
    emit ConnectionChanged(true);

    if (!FUserName.isEmpty())
        SendText("My name is " + FUserName);
    if (FWantMaster)
        SendText("I want be master!");
    RequestAllValues();
}

void TAfmBridge::SocketDisconnected()
{
    // The flags change before the signals go out, so receivers find the link down. Mastership is
    // withdrawn before the connection is reported as gone.
    FConnected = false;
    FClosing = false;
    FFrames = {};
    emit Logged("отключение от управляющего модуля");
    SetMaster(false);
    emit ConnectionChanged(false);
}

void TAfmBridge::SocketError()
{
    // Without a link this is a failed attempt, and there is nothing to take down.
    if (!FConnected) {
        FNotices.Post(TNoticeKind::Error, "Не удалось установить сетевое подключение к управляющему модулю");
        return;
    }
    // Told before what the end of the connection ends, such as a run.
    FNotices.Post(TNoticeKind::Warning, "The connection to the control module was lost.");
    Disconnect();
}

void TAfmBridge::SendFrame(const TByteWriter& message)
{
    // `FClosing` counts as no link: messages may still be handled then, but replies to them have
    // no transport.
    if (!FConnected || FClosing)
        return;
    // The log gets the message without its frame, and before it is known whether sending succeeds.
    emit BytesPassed(message.Bytes(), false);
    const QByteArray frame = MakeFrame(message.Bytes());
    const int size = static_cast<int>(frame.size());
    if (FPipe) {
        FPipe->Receive(frame.constData(), size);
    } else if (!WriteToSocket(frame)) {
        FNotices.Post(TNoticeKind::Error,
                      QString::asprintf("Не удалось отправить буфер длиной %d с %d попыток в течении %d мс", size,
                                        SendTries, (SendTries - 1) * SendPauseMs));
    }
}

/// The socket's own buffer takes a frame whole or not at all.
bool TAfmBridge::WriteToSocket(const QByteArray& frame)
{
    for (int attempt = 1; FSocket.write(frame) <= 0; ++attempt) {
        if (attempt == SendTries)
            return false;
        // Sleeps in the calling thread, so its event loop stands still meanwhile.
        QThread::msleep(SendPauseMs);
    }
    return true;
}

void TAfmBridge::SendText(const QString& text)
{
    // The length field has 16 bits, so longer text is cut to 65535 bytes.
    const QByteArray bytes = ToAnsi(text).left(0xFFFF);
    if (!bytes.isEmpty())
        SendFrame(NewMessage(TMessageType::Text).Write<quint16>(bytes.size()).WriteBytes(bytes));
}

void TAfmBridge::SendValue(TParameterId parameter, double value)
{
    SendFrame(NewMessage(TMessageType::SetValue).Write<quint16>(1).Write<TParameterId>(parameter).Write<double>(value));
}

void TAfmBridge::SendBlock(TBlockKey key, QByteArrayView block)
{
    if (block.isEmpty())
        return;
    TByteWriter message = NewMessage(TMessageType::DataBlock);
    SendFrame(message.Write<quint16>(1).Write<TBlockKey>(key).Write<quint32>(block.size()).WriteBytes(block));
}

void TAfmBridge::RequestAllValues()
{
    // A value list with no count and a zero parameter is a request, not a list of values.
    SendFrame(NewMessage(TMessageType::ValueList).Write<quint16>(NoCount).Write<TParameterId>({}));
}

void TAfmBridge::SocketRead()
{
    FFrames.Append(FSocket.readAll());
    HandleFrames();
}

void TAfmBridge::Receive(const void* frame, int size)
{
    if (!frame || size <= 0)
        return;
    const QByteArrayView bytes(static_cast<const char*>(frame), size);
    const qsizetype announced = FrameHeaderSize + TByteReader(bytes).Read<quint32>();
    // A frame that is cut short must not enter `FFrames`, where the start of the next one would be
    // taken for its missing rest. Bytes beyond the announced length are left out below.
    if (announced > size) {
        emit BytesPassed(FrameCutShort, true);
        return;
    }
    FFrames.Append(bytes.first(announced));
    HandleFrames();
}

void TAfmBridge::HandleFrames()
{
    // A receiver may run an event loop, and new bytes then lead here again. They stay in `FFrames`
    // for the outer loop, which keeps the order of arrival.
    if (FHandling || !FConnected)
        return;
    const QScopedValueRollback handling(FHandling, true);

    using enum TFrameReader::TResult;
    QByteArray message;
    auto result = FFrames.Next(message);
    // A frame with a bad sum is logged and skipped; the loop goes on with the next one.
    for (; result == Message || result == BadSum; result = FFrames.Next(message)) {
        emit BytesPassed(result == Message ? QByteArrayView(message) : FrameCorrupt, true);
        if (result == Message)
            HandleMessage(message);
    }
    if (result == Incomplete)
        emit BytesPassed(FrameIncomplete, true);
    if (result == TooLarge) {
        // Reading ends here, unlike after a bad sum. `FClosing` is set before the notice, so
        // nothing more is sent while it is being posted.
        CloseTransport();
        FClosing = true;
        FNotices.Post(TNoticeKind::Error,
                      "The control module announced a message of more than 64 MiB. The connection was closed.");
    }
    if (FClosing)
        SocketDisconnected();
}

void TAfmBridge::HandleMessage(QByteArrayView message)
{
    TByteReader reader(message);
    switch (reader.Read<TMessageType>()) {
    case TMessageType::Text:
        return HandleText(reader);
    case TMessageType::Attribute:
        return HandleAttribute(reader);
    case TMessageType::ValueList:
        return HandleValueList(reader);
    case TMessageType::Notifications:
        return HandleNotifications(reader);
    case TMessageType::Process:
        return ProcessMessageReceived(reader.Read<quint16>(), message);
    default:
        return;
    }
}

void TAfmBridge::HandleText(TByteReader& message)
{
    const QString text = FromAnsi(message.ReadBytes(message.Read<quint16>()));
    // A master with another name also counts: it makes this client lose mastership. With the own
    // name "Lab1", the text "Master is Lab1" gives true and "Master is Lab2" gives false.
    if (const QString marker = "Master is "; text.contains(marker))
        return SetMaster(IsOwnName(text.mid(marker.size())));
    // The two phrases do not overlap: "Device not connected" does not contain "Device connected".
    if (const bool connected = text.contains("Device connected"); connected || text.contains("Device not connected"))
        return DeviceStateReported(connected);
    for (const auto& [marker, kind] : NoticeMarkers) {
        if (text.contains(marker))
            return FNotices.Post(kind, text.mid(QLatin1String(marker).size()));
    }
}

bool TAfmBridge::IsOwnName(const QString& name) const
{
    // A client that gave no name is recognised by its local address, or by "Direct" when it uses
    // the pipe.
    if (!FUserName.isEmpty())
        return name == FUserName;
    return !name.isEmpty() && name == (FPipe ? "Direct" : FSocket.localAddress().toString());
}

void TAfmBridge::SetMaster(bool master)
{
    FIsMaster = master;
    emit MasterChanged(master);
}

void TAfmBridge::HandleAttribute(TByteReader& message)
{
    const auto parameter = message.Read<TParameterId>();
    const auto kind = message.Read<quint16>();
    const auto value = message.Read<double>();
    // Checked after all three reads, so a message that is too short emits nothing.
    if (!message)
        return;
    // Group 0 is no parameter but the mark that ends the limits. Other attributes must have a
    // finite value.
    if (parameter.Group == 0)
        emit LimitsAnnounced();
    else if (std::isfinite(value))
        emit AttributeReceived(parameter, kind, value);
}

void TAfmBridge::HandleValueList(TByteReader& message)
{
    const auto count = message.Read<quint16>();
    // Requires room for all records before the first is applied: a count of 3 with only two
    // records changes nothing.
    if (!message.Require(count, sizeof(TParameterId) + sizeof(double)))
        return;
    const QScopedValueRollback applying(FApplyingValues, true);
    for (int i = 0; i < count; ++i) {
        const auto parameter = message.Read<TParameterId>();
        const auto value = message.Read<double>();
        // The zero parameter carries no value; it marks the end of the list and with it the
        // initial load.
        if (parameter == TParameterId{})
            FInitialLoad = false;
        else if (std::isfinite(value))
            emit ValueReceived(parameter, value);
    }
}

void TAfmBridge::HandleNotifications(TByteReader& message)
{
    const auto count = message.Read<quint16>();
    // Records are collected first and emitted only when all have been read, so a short message has
    // no partial effect. The views point into the message, which must outlive the loop below.
    std::vector<std::pair<TBlockKey, QByteArrayView>> records;
    for (int i = 0; count != NoCount && i < count; ++i) {
        const auto key = message.Read<TBlockKey>();
        records.emplace_back(key, message.ReadBytes(message.Read<quint32>()));
        if (!message)
            return;
    }
    for (const auto& [key, block] : records)
        emit NotificationReceived(key, block);
}

} // namespace zr::afmclient
