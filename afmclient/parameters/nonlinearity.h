#pragma once

#include "api/status.h"

#include <QStringList>

namespace zr::afmclient {

/// The scanner's cubic correction, laid out as on the wire. The first index is the fast scan direction: x, then y.
struct TNcCubicRecord {
    static constexpr int DirectionCount = 2;
    static constexpr int RangeCount = 2;
    static constexpr int CoefficientCount = 12;
    static constexpr const char* AxisNames[] = {"x", "y"};
    /// a, b and c of a x^3 + b x^2 + c x, for each axis forward (01) and backward (10).
    static constexpr const char* CoefficientNames[CoefficientCount] = {"ax01", "bx01", "cx01", "ax10", "bx10", "cx10",
                                                                       "ay01", "by01", "cy01", "ay10", "by10", "cy10"};

    /// Of X and of Y.
    qint32 Ranges[DirectionCount][RangeCount] = {};
    float Coefficients[DirectionCount][CoefficientCount] = {};

    static TNcCubicRecord Factory();

    QByteArrayView Bytes() const { return {reinterpret_cast<const char*>(this), sizeof *this}; }
    /// A short block replaces only the start of the record.
    void Overwrite(QByteArrayView block);

    /// A warning for each curve that misses the end of the scanner's range, 65535, by more than 15 whole units.
    QStringList Check() const;

    /// The rest of an existing INI file is kept.
    TStatus Export(const QString& path) const;
    /// A missing key gives the factory value. Only a file that cannot be read fails, and changes nothing.
    TStatus Import(const QString& path);

    bool operator==(const TNcCubicRecord&) const = default;
};

static_assert(sizeof(TNcCubicRecord) == 112);

} // namespace zr::afmclient
