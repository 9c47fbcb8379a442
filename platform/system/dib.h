#pragma once

#include "api/status.h"

#include <QImage>

namespace zr {

/// A picture that comes and goes as a device-independent bitmap.
class CDib {
public:
    CDib() = default;
    explicit CDib(QImage image) : FImage(std::move(image)) {}

    /// From a packed bitmap: its info header, colour table and uncompressed rows in one block.
    /// Empty when the header makes no sense or promises more than the block holds.
    static CDib FromPacked(QByteArrayView packed);

    bool IsEmpty() const { return FImage.isNull(); }
    const QImage& Image() const { return FImage; }

    /// Writes a 24-bit Windows bitmap file.
    TStatus CopyToMapFile(const QString& path) const;

private:
    QImage FImage;
};

} // namespace zr
