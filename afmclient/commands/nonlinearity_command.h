#pragma once

#include "afmclient/commands/afm_command.h"
#include "afmclient/parameters/nonlinearity.h"

namespace zr::afmclient {

/// Keeps the scanner's correction coefficients as the instrument last reported them, and lets the user change them.
class TCmdNonlinCor : public TAfmCommand {
public:
    explicit TCmdNonlinCor(TAfmClient& client);

    void Execute(QObject* sender) override;

private:
    void OnCoefficients(QByteArrayView block) { FCoefficients.Overwrite(block); }

    TNcCubicRecord FCoefficients;
};

} // namespace zr::afmclient
