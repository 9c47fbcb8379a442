#pragma once

#include "api/registries.h"
#include "host/services/text_filer.h"
#include "host/services/vrx_filer.h"

namespace zr::host {

/// The file formats of the program.
class TFilerRegistry final : public IZRFilerRegistry {
public:
    TFilerRegistry() = default;
    Q_DISABLE_COPY_MOVE(TFilerRegistry)

    IZRFiler* Find(const QString& name) const override;
    IZRFiler* FindByDescription(const QString& description) const override;

    /// By the extension, in any letter case; null where no format has it.
    IZRFiler* ForFile(const QString& path) const;
    TTextFiler& TextFile() { return FText; }

private:
    struct TEntry {
        const char* Name;
        IZRFiler* Filer;
    };

    IZRFiler* FindIf(const std::function<bool(const TEntry&)>& matches) const;

    TVrxFiler FVrx;
    TTextFiler FText;
    const TEntry FEntries[2] = {{VrxFilerName, &FVrx}, {TextFilerName, &FText}};
};

} // namespace zr::host
