#pragma once

#include "api/data.h"
#include "api/status.h"

#include <QByteArrayView>

#include <span>

class QIODevice;

// Matrices and tables as text, described in docs/formats/data.md.

namespace zr {

/// Whether the field is a valid matrix or table.
bool HasTextForm(IZRDataField* field);

/// Writes the fields one after the other; false when one has no text form or the device fails.
bool WriteFieldsAsText(std::span<IZRDataField* const> fields, QIODevice& device);
TStatus SaveTextFile(const QString& path, std::span<IZRDataField* const> fields);

/// Adds the fields of `text` to `target`, or on a failure nothing. `sourceName` is for the error
/// text, and its base name is that of a table that has no other.
TStatus ReadFieldsFromText(QByteArrayView text, IZRDataSet& target, const QString& sourceName);
TStatus LoadTextFile(const QString& path, IZRDataSet& target);

} // namespace zr
