#pragma once

#include "framework/command.h"
#include "protocol/core/protocol_manager.h"

namespace zr::protocol {

/// Writes the active data set's records into its file, beside the data as it was last saved. A data set without a
/// file gets one.
class TCmdSaveProtocol final : public TVisibleCmdEx {
public:
    explicit TCmdSaveProtocol(TProtManager& manager);

    void RegisterProtocol() override;
    void Execute(QObject* sender) override;
    bool IsApplicable(IZRDataField* field, IZRClass* form) const override;

private:
    IZRFiler* NativeFiler() const;
    void Save(IZRDataSet& dataSet, const QStringList& records) const;
    void SaveNew(IZRDataSet& dataSet, const QStringList& records) const;

    TProtManager& FManager;
};

} // namespace zr::protocol
