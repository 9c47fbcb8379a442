#include "afmclient/commands/nonlinearity_command.h"

#include <algorithm>

namespace zr::afmclient {

TCmdNonlinCor::TCmdNonlinCor(TAfmClient& client)
    : TAfmCommand(client, {"CmdNonlinearityCorrection", "Nonlinearity correction", "&Nonlinearity correction",
                           "Nonlinearity correction", nullptr, nullptr, TAvailability::Connected})
{
    QObject::connect(&client.Link, &TAfmBridge::NotificationReceived, &FConnections,
                     [this](TBlockKey key, QByteArrayView block) {
                         if (key == TBlockKey::Coefficients)
                             OnCoefficients(block);
                     });
}

void TCmdNonlinCor::OnCoefficients(QByteArrayView block)
{
    std::copy_n(block.begin(), std::min<qsizetype>(block.size(), std::ssize(FCoefficients)), FCoefficients.begin());
}

} // namespace zr::afmclient
