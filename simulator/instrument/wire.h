#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <optional>

// The instrument's end of the wire. All numbers are little-endian, all texts windows-1251.

namespace zr::simulator {

enum class TMessageType : quint16 {
    Text = 0,
    Attribute = 2,
    /// From a client: a request for all values.
    Values = 4,
    SetValue = 5,
    Notification = 6,
    DataBlock = 7,
    Process = 8,
};

enum class TProcess : quint16 {
    Drive = 1,
    FreqSweep,
    ForceCurve,
    ScanLine,
    ScanMatrix,
    Tribometry,
    TwoPass,
    Multilayer,
    DynamicSpectroscopy,
};

enum class TProcessOp : quint16 { Start = 1, Stop = 2, Progress = 3, Data = 4, Headers = 6 };

enum class TBlockKey : quint16 { Positions = 1, State = 2, Coefficients = 3 };

/// A message being written.
class TOutgoing {
public:
    explicit TOutgoing(TMessageType type) { Put(type); }

    static TOutgoing Text(const QString& text);
    static TOutgoing Notification(TBlockKey key, QByteArrayView block);
    static TOutgoing Process(TProcess process, TProcessOp op, qint32 runId);

    template <class T>
    TOutgoing& Put(T value)
    {
        char bytes[sizeof(T)];
        if constexpr (std::is_enum_v<T>)
            qToLittleEndian(qToUnderlying(value), bytes);
        else
            qToLittleEndian(value, bytes);
        return PutBytes(QByteArrayView(bytes, sizeof(T)));
    }

    TOutgoing& PutBytes(QByteArrayView bytes);
    /// A field's type or name: 30 bytes that end in at least one zero.
    TOutgoing& PutName(const QString& name);

    /// The message behind its length and byte sum.
    QByteArray Frame() const;

private:
    QByteArray FBytes;
};

/// Cuts a client's byte stream into messages.
class TFrameSplitter {
public:
    void Append(QByteArrayView bytes) { FPending.append(bytes); }
    /// The next whole message. Frames with a wrong byte sum are passed over.
    std::optional<QByteArray> Next();
    /// Whether the stream announced a frame far larger than any request, and so cannot be followed.
    bool IsBroken() const { return FBroken; }

private:
    QByteArray FPending;
    bool FBroken = false;
};

} // namespace zr::simulator
