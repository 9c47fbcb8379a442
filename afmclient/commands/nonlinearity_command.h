#pragma once

#include "afmclient/commands/afm_command.h"

#include <array>

namespace zr::afmclient {

/// Keeps the scanner's correction coefficients as the instrument last reported them.
class TCmdNonlinCor : public TAfmCommand {
public:
    explicit TCmdNonlinCor(TAfmClient& client);

private:
    /// A short block replaces only the start of the record.
    void OnCoefficients(QByteArrayView block);

    std::array<char, 112> FCoefficients{};
};

} // namespace zr::afmclient
