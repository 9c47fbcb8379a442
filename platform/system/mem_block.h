#pragma once

#include <QByteArray>

namespace zr {

/// A copy of some bytes that outlives the buffer they came in.
class TMemBlock {
public:
    void Assign(QByteArrayView bytes) { FBytes = bytes.toByteArray(); }
    QByteArrayView Bytes() const { return FBytes; }

private:
    QByteArray FBytes;
};

} // namespace zr
