/*
 * Presents one function record, or a contiguous run of them, by index through the group interface.
 */
#pragma once

#include "api/module.h"

#include <span>

namespace zr {

/// Hands functions to `IZRFunctionRegistry::Register`, which copies them.
class TZRFuncsGroup final : public IZRFuncsGroup {
public:
    explicit TZRFuncsGroup(std::span<const TFuncInfo> functions) : FFuncs(functions) {}
    explicit TZRFuncsGroup(const TFuncInfo& function) : FFuncs(&function, 1) {}

    int GetCount() const override { return static_cast<int>(FFuncs.size()); }
    const TFuncInfo* GetFunc(int index) const override
    {
        return index >= 0 && index < GetCount() ? &FFuncs[index] : nullptr;
    }

private:
    // Only a view: the records must outlive the group.
    std::span<const TFuncInfo> FFuncs;
};

} // namespace zr
