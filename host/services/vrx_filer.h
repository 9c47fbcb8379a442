#pragma once

#include "api/filer.h"

namespace zr::host {

/// The filer `VrxFilerName`.
class TVrxFiler final : public IZRFiler, public IVrxMemStorage {
public:
    TZRFilerInfo GetInfo() const override;
    bool SupportsProperties() const override { return true; }
    /// The companions store their state before, and drop it afterwards.
    TStatus Save(const QString& path, IZRDataSet* dataSet) override;
    TStatus Load(const QString& path, IZRDataSet* target) override;

    TStatus LoadFromMemory(QByteArrayView block, IZRDataSet* target) override;
};

} // namespace zr::host
