/*
 * Saves the protocol of the active data set into a native file. Execute collects the records, and
 * Save either adds them to a freshly loaded copy of the data set's file, converting it to another
 * path if its format cannot keep them, or passes a data set without a readable file to SaveNew.
 * SaveNew writes the fields that no step made, with the records, and ties the open data set to the
 * new file.
 */
#include "protocol/ui/save_protocol_command.h"

#include "api/events.h"
#include "platform/widgets/dialogs.h"
#include "protocol/core/stored_protocol.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zr::protocol {

namespace {

constexpr char SaveError[] = "Error of saving protocol!";

// The capabilities must be exactly loading and saving; a filer with a further flag does not match.
bool KeepsProtocol(const IZRFiler& filer)
{
    return filer.GetInfo().Capabilities == (TZRFilerInfo::CanLoad | TZRFilerInfo::CanSave)
           && filer.SupportsProperties();
}

QString NativeFileFilter(const TZRFilerInfo& format)
{
    return format.Description + "|*." + format.Extension;
}

/// The properties of the data set itself, as its companions keep them.
void CopyProperties(IZRDataSet& source, IZRDataSet& target)
{
    // Asks the companions to put their state into the properties before these are copied; the drop
    // event at the end ends that.
    source.SendEvent(ZRE_STORE_STATE);
    for (const QString& name : source.Properties().GetPropertyNames()) {
        const IH<IZRDataProperty> from = source.Properties().GetProperty(name);
        // The records are written separately by StoreProtocol, so an old protocol must not come
        // along.
        if (name == ProtocolProperty || !from)
            continue;
        const IH<IZRDataProperty> to = target.Properties().CreateProperty(name, from->GetSize());
        std::copy_n(from->GetData(), from->GetSize(), to->GetData());
    }
    source.SendEvent(ZRE_DROP_STATE);
}

// Empty both when the user declines the conversion and when the file dialog is cancelled. The name
// offered is the source's with the native extension, so scan.txt suggests scan.vrx in the same
// folder.
std::optional<QString> AskConvertedPath(const QFileInfo& source, const TZRFilerInfo& format)
{
    const QString question = "This file format don't support the Protocol property.\n"
                             "Do you want convert file to VRX file format?";
    if (Ask(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::No)
        return std::nullopt;
    const auto choice =
        AskSaveFile({.Title = "Convert file to VRX file format",
                     .Filter = NativeFileFilter(format),
                     .FileName = source.dir().filePath(source.completeBaseName() + '.' + format.Extension)});
    return choice ? std::optional(choice->Path) : std::nullopt;
}

} // namespace

TCmdSaveProtocol::TCmdSaveProtocol(TProtManager& manager) : FManager(manager)
{
    FName = "CmdSaveProtocol";
    FDescription = FMenuItemName = FHint = "Save protocol";
    FMenuCaption = "&Save protocol";
    FMenuPath = "File";
    FGroup = "Protocol";
    FOwnerFile = "zrprot.dll";
    // Stays disabled until RegisterProtocol has found the native filer.
    FEnabled = false;
}

void TCmdSaveProtocol::RegisterProtocol()
{
    SetEnabled(NativeFiler() != nullptr);
}

/// Whatever the active field and view, as long as there is a data set to save the protocol of.
bool TCmdSaveProtocol::IsApplicable(IZRDataField*, IZRClass*) const
{
    return FHost->ActiveDataSet() != nullptr && NativeFiler() != nullptr;
}

void TCmdSaveProtocol::Execute(QObject*)
{
    const IH<IZRDataSet> dataSet = FHost->ActiveDataSet();
    const std::optional<QStringList> snapshot = FManager.GetProtocol(dataSet);
    if (!snapshot)
        return;

    // What the listeners add goes into the file only.
    FManager.NotifyListeners(dataSet);
    const QStringList records = FManager.GetProtocol(dataSet).value_or(QStringList());
    // Put back before anything is saved, so the listeners' additions do not pile up with each
    // save, whether or not the save succeeds.
    FManager.SetProtocol(dataSet, *snapshot);
    if (!records.isEmpty() && NativeFiler())
        Save(*dataSet, records);
}

IZRFiler* TCmdSaveProtocol::NativeFiler() const
{
    return FHost->Filers()->FindByDescription(VrxFilerDescription);
}

void TCmdSaveProtocol::Save(IZRDataSet& dataSet, const QStringList& records) const
{
    const QString sourcePath = dataSet.GetName();
    // The name of a data set that has no file is relative, and must not be taken for a stranger's file.
    const QFileInfo source(sourcePath);
    // No reader, for a relative name or for a file that no filer takes, leads to SaveNew.
    IZRFiler* reader = source.isAbsolute() ? FHost->FilerForFile(sourcePath) : nullptr;
    if (!reader)
        return SaveNew(dataSet, records);
    const std::optional<QString> path =
        KeepsProtocol(*reader) ? sourcePath : AskConvertedPath(source, NativeFiler()->GetInfo());
    if (!path)
        return;

    const TWaitCursor wait;
    // The file is loaded again instead of writing the open data set, so the results of unsaved
    // steps go in as records and not as data.
    const IH<IZRDataSet> stored = FHost->CreateDataSet();
    TStatus status = reader->Load(sourcePath, stored);
    if (status) {
        StoreProtocol(*stored, records);
        status = NativeFiler()->Save(*path, stored);
    }
    if (status)
        FHost->ShowStatusText(QString("The protocol is saved in \"%1\".").arg(*path));
    else
        ShowError(QString("%1\n%2").arg(SaveError, status.Error()));
}

/// A data set that has no file yet, such as a new scan, gets one: the data that no recorded step made, and the
/// records, from which a replay makes the rest. The data set then counts as that file's.
void TCmdSaveProtocol::SaveNew(IZRDataSet& dataSet, const QStringList& records) const
{
    const TZRFilerInfo format = NativeFiler()->GetInfo();
    const auto choice =
        AskSaveFile({.Title = "Convert file to VRX file format",
                     .Filter = NativeFileFilter(format),
                     .FileName = QFileInfo(dataSet.GetTitle()).completeBaseName() + '.' + format.Extension});
    if (!choice)
        return;
    // Made absolute because open data sets are compared by name, and because a later save takes an
    // absolute name to mean that there is a file.
    const QString path = QFileInfo(choice->Path).absoluteFilePath();
    bool taken = false;
    FHost->DataSets()->ForEach(
        [&](const IZRDataSet* other) { taken = taken || (other != &dataSet && other->GetName() == path); });
    if (taken)
        return ShowError(QString("%1\n\"%2\" is the file of another open data set.").arg(SaveError, path));

    const TWaitCursor wait;
    const IH<IZRDataSet> stored = FHost->CreateDataSet();
    CopyProperties(dataSet, *stored);
    for (IZRDataField* field : dataSet.ListFieldsByAge()) {
        if (!FManager.IsMadeByStep(field))
            field->CopyTo(stored);
    }
    StoreProtocol(*stored, records);
    // Returning here leaves the open data set with its old name and its modified mark.
    if (const TStatus status = NativeFiler()->Save(path, stored); !status)
        return ShowError(QString("%1\n%2").arg(SaveError, status.Error()));

    // Kept before SetName overwrites it: the manager needs the old name to carry the records over
    // to the new one, so that further steps join them.
    const QString previousName = dataSet.GetName();
    dataSet.SetName(path);
    FManager.Rename(&dataSet, previousName);
    dataSet.SetModified(false);
    FHost->ShowStatusText(QString("The protocol is saved in \"%1\".").arg(path));
}

} // namespace zr::protocol
