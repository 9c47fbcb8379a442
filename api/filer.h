#pragma once

#include "api/status.h"

#include <QByteArrayView>

#include <cstdint>
#include <span>

namespace zr {

class IZRDataField;
class IZRDataSet;
class TPTableData;

inline constexpr char VrxFilerName[] = "VRXFiler";
inline constexpr char VrxFilerDescription[] = "Vrx data set";
/// The text filer's name, both among the filers and among the named objects.
inline constexpr char TextFilerName[] = "QELFiler";

struct TZRFilerInfo {
    static constexpr std::uint8_t CanLoad = 1;
    static constexpr std::uint8_t CanSave = 2;

    std::uint8_t Capabilities = 0;
    /// Without the dot.
    QString Extension;
    QString Description;
};

/// A file format. A filer shows no message: its caller reports a failure.
class IZRFiler {
public:
    virtual TZRFilerInfo GetInfo() const = 0;
    /// Whether the format keeps the properties of data sets and fields.
    virtual bool SupportsProperties() const = 0;
    /// Changes neither the data set's name nor its modified state. A failure leaves the earlier file whole.
    virtual TStatus Save(const QString& path, IZRDataSet* dataSet) = 0;
    /// A failure leaves `target` as it was.
    virtual TStatus Load(const QString& path, IZRDataSet* target) = 0;

protected:
    ~IZRFiler() = default;
};

/// The filer `VrxFilerName`, for data that arrives in memory.
class IVrxMemStorage {
public:
    /// Adds the block's fields to those that `target` has.
    virtual TStatus LoadFromMemory(QByteArrayView block, IZRDataSet* target) = 0;

protected:
    ~IVrxMemStorage() = default;
};

/// The named object `TextFilerName`.
class IDataTextFile {
public:
    /// Writes matrix and table fields into one text file.
    virtual TStatus SaveFields(const QString& path, std::span<IZRDataField* const> fields) = 0;
    /// The same for the fields of table wrappers; fails for a null or invalid one.
    virtual TStatus SaveTables(const QString& path, std::span<const TPTableData* const> tables) = 0;
    /// Reads the file's data into new fields of `target`.
    virtual TStatus ImportFile(const QString& path, IZRDataSet* target) = 0;

protected:
    ~IDataTextFile() = default;
};

} // namespace zr
