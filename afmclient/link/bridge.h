#pragma once

#include "afmclient/link/notices.h"
#include "afmclient/link/settings.h"
#include "afmclient/link/wire.h"
#include "api/direct_pipe.h"
#include "platform/system/byte_reader.h"
#include "platform/system/custom_dll.h"

#include <QTcpSocket>

namespace zr::afmclient {

/// The link to the instrument's control module: through its driver library where that offers a pipe, else by TCP.
///
/// Messages are handled in the order of their arrival and one at a time, also when a receiver runs an event loop
/// of its own. The bytes that a signal carries are valid during the call.
class TAfmBridge final : public QObject, public IDirectPipe {
    Q_OBJECT

public:
    TAfmBridge(const ToptAfmConnect& settings, TNotices& notices);
    ~TAfmBridge() override;

    /// Does nothing while the link is up.
    void Connect(bool wantMaster);
    void Disconnect();

    bool IsConnected() const { return FConnected; }
    /// Whether this client may change parameters and run processes.
    bool IsMaster() const { return FIsMaster; }
    /// From connecting until the end of the first value list.
    bool InitialLoad() const { return FInitialLoad; }
    /// While `ValueReceived` is being emitted.
    bool ApplyingValues() const { return FApplyingValues; }

    // Without a link these send nothing.
    void SendFrame(const TByteWriter& message);
    void SendText(const QString& text);
    void SendValue(TParameterId parameter, double value);
    void SendBlock(TBlockKey key, QByteArrayView block);
    void RequestAllValues();

    void Receive(const void* frame, int size) override;
    /// Takes one message, without its frame. One that is shorter than its counts say is dropped whole.
    void HandleMessage(QByteArrayView message);

signals:
    /// When the link goes down, all that had arrived has been handled.
    void ConnectionChanged(bool connected);
    void MasterChanged(bool master);
    void DeviceStateReported(bool connected);

    void AttributeReceived(zr::afmclient::TParameterId parameter, quint16 kind, double value);
    /// The instrument has finished announcing limits.
    void LimitsAnnounced();
    void ValueReceived(zr::afmclient::TParameterId parameter, double value);
    void NotificationReceived(zr::afmclient::TBlockKey key, QByteArrayView block);
    /// The whole message, from its type on.
    void ProcessMessageReceived(quint16 group, QByteArrayView message);

    /// For the net log: a message, or 0xFF and the code of a receive fault.
    void BytesPassed(QByteArrayView bytes, bool received);
    void Logged(const QString& line);

private:
    bool OpenDirectLink();
    void CloseTransport();
    bool WriteToSocket(const QByteArray& frame);

    void SocketConnected();
    void SocketDisconnected();
    void SocketRead();
    void SocketError();

    void HandleFrames();
    void HandleText(TByteReader& message);
    void HandleAttribute(TByteReader& message);
    void HandleValueList(TByteReader& message);
    void HandleNotifications(TByteReader& message);
    bool IsOwnName(const QString& name) const;
    void SetMaster(bool master);

    const ToptAfmConnect& FSettings;
    TNotices& FNotices;

    TCustomDLL FDriver;
    IDirectPipe* FPipe = nullptr;
    QTcpSocket FSocket;
    TFrameReader FFrames;
    /// The name given on connecting; the setting may change meanwhile.
    QString FUserName;

    bool FConnected = false;
    bool FWantMaster = false;
    bool FIsMaster = false;
    bool FInitialLoad = false;
    bool FApplyingValues = false;
    bool FHandling = false;
    /// The transport is closed, and the link goes down after the last waiting message.
    bool FClosing = false;
};

} // namespace zr::afmclient
