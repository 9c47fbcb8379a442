#include "protocol/ui/save_protocol_command.h"

#include "platform/widgets/dialogs.h"
#include "protocol/core/stored_protocol.h"

#include <QDir>
#include <QFileInfo>

namespace zr::protocol {

namespace {

constexpr char SaveError[] = "Error of saving protocol!";

bool KeepsProtocol(const IZRFiler& filer)
{
    return filer.GetInfo().Capabilities == (TZRFilerInfo::CanLoad | TZRFilerInfo::CanSave)
           && filer.SupportsProperties();
}

std::optional<QString> AskConvertedPath(const QFileInfo& source, const TZRFilerInfo& format)
{
    const QString question = "This file format don't support the Protocol property.\n"
                             "Do you want convert file to VRX file format?";
    if (Ask(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::No)
        return std::nullopt;
    const auto choice =
        AskSaveFile({.Title = "Convert file to VRX file format",
                     .Filter = format.Description + "|*." + format.Extension,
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
    FEnabled = false;
}

void TCmdSaveProtocol::RegisterProtocol()
{
    SetEnabled(NativeFiler() != nullptr);
}

bool TCmdSaveProtocol::IsApplicable(IZRDataField*, IZRClass*) const
{
    return true;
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
    FManager.SetProtocol(dataSet, *snapshot);
    if (!records.isEmpty() && NativeFiler())
        Save(dataSet->GetName(), records);
}

IZRFiler* TCmdSaveProtocol::NativeFiler() const
{
    return FHost->Filers()->FindByDescription(VrxFilerDescription);
}

void TCmdSaveProtocol::Save(const QString& sourcePath, const QStringList& records) const
{
    // The name of a data set that has no file is relative, and must not be taken for a stranger's file.
    const QFileInfo source(sourcePath);
    IZRFiler* reader = source.isAbsolute() ? FHost->FilerForFile(sourcePath) : nullptr;
    if (!reader) {
        ShowError(QString("%1\n\"%2\" has no file yet: save it first.").arg(SaveError, sourcePath));
        return;
    }
    const std::optional<QString> path =
        KeepsProtocol(*reader) ? sourcePath : AskConvertedPath(source, NativeFiler()->GetInfo());
    if (!path)
        return;

    const TWaitCursor wait;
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

} // namespace zr::protocol
