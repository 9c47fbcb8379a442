/*
 * Turns the bodies of process messages into typed values. Each reader skips a leading field, reads
 * the counts and then the data they announce, so the order of the reads is the layout of the
 * message. Where records repeat, the space they need is checked before memory is reserved for
 * them.
 */
#include "afmclient/processes/process_messages.h"

#include "platform/data/sample_type.h"
#include "platform/system/ansi_text.h"

#include <cmath>

namespace zr::afmclient {

namespace {

constexpr std::size_t NameSize = 30;

bool IsFinite(const TSPMAxisInfo& axis)
{
    return std::isfinite(AxisIndexToValue(axis, 1));
}

template <class T>
std::optional<T> IfRead(const TByteReader& message, T content)
{
    // The content was read while the arguments were evaluated, so the reader's state here already
    // tells whether those reads ran past the end.
    return message ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace

std::optional<std::vector<TCurvePoint>> ReadSweepPoints(TByteReader& message)
{
    message.Skip(sizeof(quint32));
    return IfRead(message, message.ReadArray<TCurvePoint>(message.Read<quint32>()));
}

std::optional<TForceCurve> ReadForceCurve(TByteReader& message)
{
    message.Skip(sizeof(quint32));
    // Both counts stand before both arrays, so they are read first; the braces below then read
    // forward before backward.
    const auto forward = message.Read<quint32>();
    const auto backward = message.Read<quint32>();
    return IfRead(message,
                  TForceCurve{message.ReadArray<TCurvePoint>(forward), message.ReadArray<TCurvePoint>(backward)});
}

std::optional<TLineTable> ReadLineTable(TByteReader& message)
{
    message.Skip(sizeof(quint16));
    const int index = message.Read<quint8>();
    return IfRead(message, TLineTable{index, message.ReadBytes(message.Read<quint32>())});
}

std::optional<std::vector<TScanHeader>> ReadScanHeaders(TByteReader& message)
{
    message.Skip(sizeof(quint8));
    const auto count = message.Read<quint32>();
    // The count comes from the message, so it must fit the bytes that are left before it sizes the
    // vector.
    if (!message.Require(count, 2 * NameSize + sizeof(TSPMMatrixMinInfo)))
        return std::nullopt;

    std::vector<TScanHeader> headers(count);
    for (auto& [type, name, info] : headers) {
        type = FromAnsi(message.ReadBytes(NameSize));
        name = FromAnsi(message.ReadBytes(NameSize));
        info = message.Read<TSPMMatrixMinInfo>();
        // One bad axis rejects the whole message, not just its own header.
        if (!IsFinite(info.X) || !IsFinite(info.Y) || !IsFinite(info.Z))
            return std::nullopt;
        if (SampleSize(info.DataType) == 0)
            info.DataType = dt2us;
    }
    return headers;
}

std::optional<TScanLines> ReadScanLines(TByteReader& message)
{
    message.Skip(sizeof(quint8));
    TScanLines lines{.Line = message.Read<quint16>()};
    const auto count = message.Read<quint16>();
    const std::size_t points = message.Read<quint32>();
    // Four records of 256 points need 4 * (60 + 512) = 2288 bytes.
    if (!message.Require(count, 2 * NameSize + points * sizeof(quint16)))
        return std::nullopt;

    lines.Records.resize(count);
    for (auto& [type, name, samples] : lines.Records) {
        type = FromAnsi(message.ReadBytes(NameSize));
        name = FromAnsi(message.ReadBytes(NameSize));
        samples = message.ReadArray<quint16>(points);
    }
    return lines;
}

} // namespace zr::afmclient
