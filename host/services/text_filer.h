#pragma once

#include "api/filer.h"
#include "host/services/named_service.h"

namespace zr::host {

/// The filer and the named object `TextFilerName`.
class TTextFiler final : public TNamedService, public IZRFiler, public IDataTextFile {
public:
    TTextFiler() : TNamedService(TextFilerName) {}

    TZRFilerInfo GetInfo() const override;
    bool SupportsProperties() const override { return false; }
    /// Writes all matrices and tables, and leaves the other fields out.
    TStatus Save(const QString& path, IZRDataSet* dataSet) override;
    TStatus Load(const QString& path, IZRDataSet* target) override { return ImportFile(path, target); }

    /// Fails when one of the fields is no matrix or table.
    TStatus SaveFields(const QString& path, std::span<IZRDataField* const> fields) override;
    TStatus SaveTables(const QString& path, std::span<const TPTableData* const> tables) override;
    TStatus ImportFile(const QString& path, IZRDataSet* target) override;
};

} // namespace zr::host
