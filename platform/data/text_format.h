#pragma once

#include "api/data.h"
#include "api/matrix_info.h"
#include "api/status.h"

#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QIODevice;

// Matrices and tables as text, described in docs/formats/data.md.

namespace zr {

class TPMatrixDataBase;

/// Writes the values of a matrix's samples in the fewest digits that give each sample back: all the
/// digits of a double for real and integer samples, so that a 16-bit height in steps of 1/64 nm reads
/// "-6.359375", and those of a float for float samples ("0.1", not "0.10000000149011612").
class TSampleText {
public:
    explicit TSampleText(const TPMatrixDataBase& matrix);

    /// Appends the text of the sample `raw`, whose value is `value`.
    void Append(std::string& out, double raw, double value) const;
    QString Text(double raw, double value) const;

private:
    /// The text of one of the few values that 8- and 16-bit samples can take.
    struct TCachedText {
        std::uint8_t Length = 0;
        std::array<char, 24> Digits;
    };

    bool GivesBack(double written, double raw) const;

    TDataType FType;
    TSPMAxisInfo FAxis;
    bool FPlainFloats;
    /// Filled as the samples come, indexed from the type's lowest sample.
    mutable std::vector<TCachedText> FCache;
    double FLowest = 0;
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
