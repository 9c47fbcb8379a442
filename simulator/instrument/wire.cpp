/*
 * Writes outgoing messages and cuts incoming bytes into frames. Both directions use the same
 * header of body length and byte sum, 4 bytes each. Writers append to a body and the header is
 * computed only when the frame is made; the splitter keeps incomplete input until more arrives.
 */
#include "simulator/instrument/wire.h"

#include "platform/system/ansi_text.h"

#include <numeric>

namespace zr::simulator {

namespace {

constexpr qsizetype HeaderSize = 8;
constexpr quint32 LargestRequest = 1 << 20;

quint32 ByteSum(QByteArrayView bytes)
{
    // The cast matters where char is signed: byte 0xFF would count as -1 instead of 255.
    return std::accumulate(bytes.begin(), bytes.end(), quint32{0},
                           [](quint32 sum, char byte) { return sum + static_cast<quint8>(byte); });
}

} // namespace

TOutgoing TOutgoing::Text(const QString& text)
{
    // The length field has 16 bits, so longer text is cut to 65535 bytes.
    const QByteArray bytes = ToAnsi(text).left(0xFFFF);
    return TOutgoing(TMessageType::Text).Put<quint16>(bytes.size()).PutBytes(bytes);
}

TOutgoing TOutgoing::Notification(TBlockKey key, QByteArrayView block)
{
    return TOutgoing(TMessageType::Notification).Put<quint16>(1).Put(key).Put<quint32>(block.size()).PutBytes(block);
}

TOutgoing TOutgoing::Process(TProcess process, TProcessOp op, qint32 runId)
{
    return TOutgoing(TMessageType::Process).Put(process).Put(op).Put(runId);
}

TOutgoing& TOutgoing::PutBytes(QByteArrayView bytes)
{
    FBytes.append(bytes);
    return *this;
}

TOutgoing& TOutgoing::PutName(const QString& name)
{
    char member[30];
    SetFixedText(member, name);
    return PutBytes(QByteArrayView(member, sizeof member));
}

QByteArray TOutgoing::Frame() const
{
    QByteArray frame(HeaderSize, '\0');
    // The length leaves out the header. The text "A" has a body of 5 bytes with the sum 1 + 65 =
    // 66.
    qToLittleEndian<quint32>(FBytes.size(), frame.data());
    qToLittleEndian(ByteSum(FBytes), frame.data() + 4);
    return frame.append(FBytes);
}

std::optional<QByteArray> TFrameSplitter::Next()
{
    while (!FBroken && FPending.size() >= HeaderSize) {
        const auto size = qFromLittleEndian<quint32>(FPending.constData());
        const auto sum = qFromLittleEndian<quint32>(FPending.constData() + 4);
        // Once set, this stays set and ends all further splitting. Checking it first means no
        // waiting for a body of that size.
        FBroken = size > LargestRequest;
        if (FBroken || FPending.size() < HeaderSize + size)
            break;
        QByteArray message = FPending.mid(HeaderSize, size);
        // Removed before the sum is checked, so the loop moves on past a damaged frame.
        FPending.remove(0, HeaderSize + size);
        if (ByteSum(message) == sum)
            return message;
    }
    return std::nullopt;
}

} // namespace zr::simulator
