/*
 * Builds frames of a four-byte length, a four-byte byte sum and the message, and takes them apart
 * again from bytes collected by Append.
 */
#include "afmclient/link/wire.h"

#include "platform/system/byte_reader.h"

#include <numeric>
#include <utility>

namespace zr::afmclient {

namespace {

quint32 ByteSum(QByteArrayView bytes)
{
    const auto* first = reinterpret_cast<const quint8*>(bytes.data());
    return std::accumulate(first, first + bytes.size(), quint32{0});
}

} // namespace

TByteWriter NewMessage(TMessageType type)
{
    return TByteWriter().Write<TMessageType>(type);
}

QByteArray MakeFrame(QByteArrayView message)
{
    return TByteWriter().Write<quint32>(message.size()).Write<quint32>(ByteSum(message)).WriteBytes(message).Bytes();
}

void TFrameReader::Append(QByteArrayView bytes)
{
    // Bytes already taken are dropped here and not in Next, so a run of Next calls moves nothing
    // within the buffer.
    FBytes.remove(0, std::exchange(FTaken, 0));
    FBytes.append(bytes);
}

TFrameReader::TResult TFrameReader::Next(QByteArray& message)
{
    TByteReader frame(QByteArrayView(FBytes).sliced(FTaken));
    if (frame.AtEnd())
        return TResult::Empty;
    const auto size = frame.Read<quint32>();
    const auto sum = frame.Read<quint32>();
    // Tested before the data is awaited; otherwise such a frame would stay Incomplete while the
    // buffer grew.
    if (size > LargestMessage)
        return TResult::TooLarge;
    const QByteArrayView data = frame.ReadBytes(size);
    if (!frame)
        return TResult::Incomplete;

    // Taken before the sum is compared, so the next call starts behind a damaged frame. A message
    // of 92 bytes moves FTaken by 8 + 92 = 100.
    FTaken += FrameHeaderSize + size;
    if (ByteSum(data) != sum)
        return TResult::BadSum;
    message = data.toByteArray();
    return TResult::Message;
}

} // namespace zr::afmclient
