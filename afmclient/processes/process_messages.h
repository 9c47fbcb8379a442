#pragma once

#include "api/matrix_info.h"
#include "platform/system/byte_reader.h"

#include <QString>

#include <optional>
#include <vector>

// The bodies of process messages. Each reader starts behind the process header, and answers nothing for a
// message that is shorter than its counts say.

namespace zr::afmclient {

/// Also the task id, for those that are tasks.
enum class TProcessGroup : quint16 {
    None,
    Drive,
    FreqSweep,
    FvsD,
    ScanLine,
    ScanMatrix,
    TribLine,
    TwoPass,
    Multilayer,
    Afd,
};

/// From the instrument the first two mean "started" and "finished".
enum class TProcessOp : quint16 { Start = 1, Stop = 2, Progress = 3, Data = 4, Headers = 6 };

/// A sweep's frequency, amplitude and phase; or a force curve's Z, deflection and phase.
struct TCurvePoint {
    double X = 0;
    double Y1 = 0;
    double Y2 = 0;
};

struct TForceCurve {
    std::vector<TCurvePoint> Forward;
    std::vector<TCurvePoint> Backward;
};

struct TScanHeader {
    QString Type;
    QString Name;
    TSPMMatrixMinInfo Info;
};

struct TLineRecord {
    QString Type;
    QString Name;
    std::vector<quint16> Samples;
};

/// One scan line of several fields.
struct TScanLines {
    int Line = 0;
    std::vector<TLineRecord> Records;
};

struct TLineTable {
    /// 0 forward, 1 backward.
    int Index = 0;
    /// In the program's own file format; it lies in the message.
    QByteArrayView Block;
};

std::optional<std::vector<TCurvePoint>> ReadSweepPoints(TByteReader& message);
std::optional<TForceCurve> ReadForceCurve(TByteReader& message);
std::optional<TLineTable> ReadLineTable(TByteReader& message);
/// Also nothing where an axis is not finite. A sample type that does not exist becomes that of the wire.
std::optional<std::vector<TScanHeader>> ReadScanHeaders(TByteReader& message);
std::optional<TScanLines> ReadScanLines(TByteReader& message);

} // namespace zr::afmclient
