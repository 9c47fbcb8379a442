#pragma once

#include "api/data.h"
#include "api/registries.h"
#include "host/core/registration_log.h"

namespace zr::host {

class TActiveData;

/// The functions that can be run with a parameter text.
class TFunctionRegistry final : public IZRFunctionRegistry {
public:
    TFunctionRegistry(TRegistrationLog& log, TActiveData& active) : FLog(log), FActive(active) {}

    void Register(const IZRFuncsGroup& group) override;

    const std::vector<TFuncInfo>& Functions() const { return FFunctions; }
    void Clear() { FFunctions.clear(); }

    /// Runs a function on the active field. Its result is announced as changed and becomes the active field.
    TStatus Run(const QString& name, const QString& parameters);
    /// The host made a result field: that of the running function, unless the function names another.
    void ResultPlaced(IZRDataField* field);

private:
    TRegistrationLog& FLog;
    TActiveData& FActive;
    std::vector<TFuncInfo> FFunctions;
    /// Where the running function's result is noted; null while none runs.
    IH<IZRDataField>* FPlaced = nullptr;
};

} // namespace zr::host
