#pragma once

#include "api/data.h"
#include "api/matrix_info.h"
#include "api/status.h"

#include <QByteArrayView>

#include <span>
#include <string>

class QIODevice;

// Matrices and tables as text, described in docs/formats/data.md.

namespace zr {

class TPMatrixDataBase;

/// Writes the values of a matrix's samples in the fewest digits that give each sample back: all the
/// digits of a double, those of a float for float samples, and for integer samples those that tell
/// the sample from its neighbours, so that a 16-bit height in steps of 0.01 nm reads "12.34".
class TSampleText {
public:
    explicit TSampleText(const TPMatrixDataBase& matrix);

    /// Appends the text of the sample `raw`, whose value is `value`.
    void Append(std::string& out, double raw, double value) const;
    QString Text(double raw, double value) const;

private:
    /// The digits below which no text can tell the sample apart.
    int FirstDigits(double value) const;
    bool GivesBack(double written, double raw) const;

    TDataType FType;
    TSPMAxisInfo FAxis;
    bool FPlainFloats;
};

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
