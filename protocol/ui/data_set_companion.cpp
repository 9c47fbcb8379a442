/*
 * Takes a stored protocol off a data set when its file is opened and, if the user agrees, hands
 * the records to the shared manager and replays them. The data set has to be set before the opened
 * event arrives, or nothing is offered. Detaching makes the manager forget the data set's records.
 */
#include "protocol/ui/data_set_companion.h"

#include "api/events.h"
#include "platform/widgets/dialogs.h"
#include "protocol/core/stored_protocol.h"

namespace zr::protocol {

TProtDSComp::TProtDSComp(IZRFactoryClass* factory, TProtManager& manager)
    : TPlainClass("TProtDSComp", factory), FManager(manager)
{}

void TProtDSComp::HandleEvent(int event, void* a, void*)
{
    if (event == ZRE_SET_DATASET)
        SetDataSet(static_cast<IZRDataSet*>(a));
    else if (event == ZRE_DATASET_OPENED)
        OfferReplay();
    else if (event == ZRE_DETACH)
        FManager.Forget(FDataSet);
}

void TProtDSComp::OfferReplay()
{
    if (!FDataSet || !FDataSet->Properties().Has(ProtocolProperty))
        return;
    // A later save holds the results, and must not ask for them to be made again.
    const QStringList records = ReadStoredProtocol(*FDataSet);
    // Read first, since this removes the text. It also goes when the user declines, but the file
    // on disk keeps it.
    FDataSet->Properties().DeleteProperty(ProtocolProperty);
    if (!Confirm("Do you want process a protocol?") || records.isEmpty())
        return;

    // The records stay: further steps build on them, and are saved together with them.
    FManager.SetProtocol(FDataSet, records);
    FManager.PlayProtocol(
        FDataSet,
        [](const QString& record) {
            return Ask(record + "\ncontain errors. Continue?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                   != QMessageBox::No;
        },
        &TProtDSComp::ReportStop);
}

void TProtDSComp::ReportStop(const TProtManager::TReplayStop& stop)
{
    const QString kept = stop.Replayed == 0   ? QString("No step was replayed before it.")
                         : stop.Replayed == 1 ? QString("The step replayed before it stays.")
                                              : QString("The %1 steps replayed before it stay.").arg(stop.Replayed);
    // Step counts from zero, so 2 of 4 is shown as step 3 of 4. The texts go in with one arg call,
    // so a percent sign in a name is not taken for a placeholder.
    ShowWarning(QString("The protocol stops at step %1 of %2, %3: its source field \"%4\" is not in the data set.\n%5")
                    .arg(stop.Step + 1)
                    .arg(stop.Steps)
                    .arg(stop.Function, stop.MissingName, kept),
                "Protocol");
}

} // namespace zr::protocol
