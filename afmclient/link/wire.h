#pragma once

#include "platform/system/byte_writer.h"

#include <QByteArray>

#include <compare>

// The client's end of the wire; docs/wire-protocol.md has the layouts.

namespace zr::afmclient {

enum class TMessageType : quint16 {
    Text = 0,
    Attribute = 2,
    /// To the instrument: a request for all values.
    ValueList = 4,
    SetValue = 5,
    Notifications = 6,
    DataBlock = 7,
    Process = 8,
};

/// Names the bytes of a notification or a data block.
enum class TBlockKey : quint16 { Positions = 1, State = 2, Coefficients = 3 };

struct TParameterId {
    quint16 Group = 0;
    quint16 Id = 0;

    auto operator<=>(const TParameterId&) const = default;
};

inline constexpr qsizetype FrameHeaderSize = 8;
inline constexpr quint32 LargestMessage = 64 << 20;

/// A message that so far holds its type.
TByteWriter NewMessage(TMessageType type);

/// The message behind its length and byte sum.
QByteArray MakeFrame(QByteArrayView message);

/// Cuts a byte stream into messages, wherever the stream itself was cut.
class TFrameReader {
public:
    enum class TResult {
        Message,
        /// No bytes are waiting.
        Empty,
        /// The rest of a frame is still to come.
        Incomplete,
        /// A frame with a wrong byte sum was passed over.
        BadSum,
        /// A frame announces more than `LargestMessage`; the stream cannot be followed.
        TooLarge,
    };

    void Append(QByteArrayView bytes);
    /// Takes the next frame; `message` is set only for `TResult::Message`.
    TResult Next(QByteArray& message);

private:
    QByteArray FBytes;
    qsizetype FTaken = 0;
};

} // namespace zr::afmclient
