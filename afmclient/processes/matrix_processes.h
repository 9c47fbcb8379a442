#pragma once

#include "afmclient/processes/process.h"

namespace zr::afmclient {

/// The plain, the two-pass and the multilayer scan of an area, as `group` says.
class TProcScanMatrix : public ITaskProc {
public:
    TProcScanMatrix(const TProcessContext& context, TProcessGroup group);

protected:
    virtual TRunSetup PrepareMonitor() const;

private:
    void OnStarted(TByteReader body) override;
    void OnData(TProcessOp op, TByteReader body) override;
    void OnHeaders(std::span<const TScanHeader> headers);
};

/// One line, scanned again and again: each cycle is a row.
class TProcTribLine final : public TProcScanMatrix {
public:
    explicit TProcTribLine(const TProcessContext& context) : TProcScanMatrix(context, TProcessGroup::TribLine) {}

private:
    TRunSetup PrepareMonitor() const override;
};

/// Dynamic force spectroscopy: each row is a frequency sweep at one distance.
class TProcAFD final : public TProcScanMatrix {
public:
    explicit TProcAFD(const TProcessContext& context) : TProcScanMatrix(context, TProcessGroup::Afd) {}

    void Start() override;

private:
    TRunSetup PrepareMonitor() const override;
};

} // namespace zr::afmclient
