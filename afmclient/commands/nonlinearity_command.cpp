/*
 * Stores the coefficient blocks that the link delivers and, on execution, lets the user edit a
 * copy and sends the result back.
 */
#include "afmclient/commands/nonlinearity_command.h"

#include "afmclient/commands/nonlinearity_dialog.h"
#include "framework/module.h"
#include "platform/widgets/dialogs.h"

#include <QMainWindow>

namespace zr::afmclient {

TCmdNonlinCor::TCmdNonlinCor(TAfmClient& client)
    : TAfmCommand(client, {"CmdNonlinearityCorrection", "Nonlinearity correction", "&Nonlinearity correction",
                           "Nonlinearity correction", nullptr, nullptr, TAvailability::Master})
{
    QObject::connect(&client.Link, &TAfmBridge::NotificationReceived, &FConnections,
                     [this](TBlockKey key, QByteArrayView block) {
                         // The signal also carries blocks with other keys, which are ignored here.
                         if (key == TBlockKey::Coefficients)
                             OnCoefficients(block);
                     });
}

void TCmdNonlinCor::Execute(QObject*)
{
    TfrmNcAdvCubic dialog(ModuleHost->MainWindow());
    dialog.ShowRecord(FCoefficients);
    if (!ShowModal(dialog))
        return;
    // Tested after the dialog, because events are still handled while it is open: the connection
    // may have closed by now, or the role changed.
    if (!FClient.Link.IsConnected())
        return ShowWarning("The coefficients were not sent: the connection is closed.");

    // The instrument refuses a guest's record, and keeps the one that it reported.
    if (FClient.Link.IsMaster())
        FCoefficients = dialog.Record();
    FClient.Link.SendBlock(TBlockKey::Coefficients, dialog.Record().Bytes());
}

} // namespace zr::afmclient
