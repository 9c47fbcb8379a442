#pragma once

#include "api/data.h"
#include "api/status.h"

#include <QByteArray>

class QIODevice;

// The native format, described in docs/formats/data.md. It keeps every field and property bit for bit.

namespace zr {

/// Writes the properties as they stand: a caller who wants the companions' state sends `ZRE_STORE_STATE` first.
bool WriteVrx(IZRDataSet& dataSet, QIODevice& device);
QByteArray EncodeVrx(IZRDataSet& dataSet);
TStatus SaveVrxFile(const QString& path, IZRDataSet& dataSet);

/// Adds all that `bytes` hold to `target`, or on a failure nothing. What `target` has stays: a field
/// whose name is in use in its type gets a unique one and is the type's last, and of the data set's
/// properties only those are taken that it lacks. `sourceName` is for the error text.
TStatus DecodeVrx(QByteArrayView bytes, IZRDataSet& target, const QString& sourceName);
TStatus LoadVrxFile(const QString& path, IZRDataSet& target);

} // namespace zr
