/*
 * Moves data sets between files and the host's open list, with the dialogs, messages and progress
 * that go with it. The filer is chosen by the file's name: one that supports properties writes the
 * whole data set, otherwise a single field is written as text. Only a whole save gives the data
 * set its new name and clears its modified flag, and closing and quitting rely on that flag to
 * decide whether to ask. An exception from a filer becomes a failure that names the path.
 */
#include "host/core/data_files.h"

#include "api/host.h"
#include "api/protocol.h"
#include "host/core/core.h"
#include "host/core/guard.h"
#include "platform/system/progress.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace zr::host {

namespace {

constexpr char UnknownFormat[] = "the name must end in .vrx or .txt";
constexpr char OpenFilter[] = "All data files|*.vrx;*.txt|Vrx data set|*.vrx|Text file|*.txt";
constexpr char NativeFilter[] = "Vrx data set|*.vrx";
constexpr char SaveAsFilter[] = "Vrx data set|*.vrx|Active field as text|*.txt";

QString AbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool HasFile(const IZRDataSet& dataSet)
{
    // The name doubles as the link to a file: an absolute path is one, another title is not.
    return QDir::isAbsolutePath(dataSet.GetName());
}

/// The filer's own failure, or the exception that interrupts it.
TStatus RunFiler(const std::function<TStatus()>& work, TStatus (*describe)(const QString&, const QString&),
                 const QString& path)
{
    const TWaitCursor busy;
    TStatus status;
    // `ran` tells whether the work finished without an exception, `status` what it answered; the
    // latter counts only if the former is good.
    const TStatus ran = Attempt([&] { status = work(); });
    return ran ? status : describe(path, ran.Error());
}

} // namespace

IZRDataSet* TDataFiles::Open(const QString& path)
{
    // A file that is already open is made active and not read a second time, which would leave two
    // data sets for one file.
    if (IZRDataSet* open = FindOpen(path)) {
        FCore.Active.SetDataSet(open);
        return open;
    }
    const IH<IZRDataSet> dataSet = Load(path);
    if (!dataSet)
        return nullptr;
    // The pages of the active data and the views that the companions open compute their pictures
    // and figures at once, which takes a while on a large scan.
    const TWaitCursor busy;
    // Before the activation, because `SetDataSet` ignores a data set that is not in the open list.
    FCore.DataSets.Add(dataSet);
    FCore.Active.SetDataSet(dataSet);

    TObjectList& companions = static_cast<TZRDataSet&>(*dataSet).Companions();
    Guarded([&] {
        companions.SendEvent(ZRE_PREFERRED_FIELD);
        companions.SendEvent(ZRE_DATASET_OPENED);
    });
    // A companion may have closed the data set during the events; the handle above keeps it valid
    // up to this test.
    return FCore.DataSets.IsOpen(dataSet) ? dataSet.Get() : nullptr;
}

void TDataFiles::ChooseAndOpen()
{
    for (const QString& path : AskOpenFiles({"Open", OpenFilter}))
        Open(path);
}

IH<IZRDataSet> TDataFiles::ChooseAndLoad()
{
    const std::optional<QString> path = AskOpenFile({"Open", OpenFilter});
    return path ? Load(*path) : nullptr;
}

IH<IZRDataSet> TDataFiles::Load(const QString& path)
{
    IZRFiler* filer = FCore.Filers.ForFile(path);
    if (!filer) {
        ReportFailure(CannotRead(path, UnknownFormat));
        return {};
    }
    const IH<IZRDataSet> dataSet = FCore.DataSets.Create().Get();
    dataSet->SetName(AbsolutePath(path));
    TStatus loaded;
    bool stopped = false;
    {
        // A large file takes seconds; the readers tell the progress bar how far they are.
        FCore.Host.BeginProgress();
        // Declared before the progress scope, so it runs after that one has ended, also when an
        // exception leaves the block.
        const auto end = qScopeGuard([this] { FCore.Host.EndProgress(); });
        const TProgressScope progress(
            [this, &stopped](double percent) { return stopped = FCore.Host.SetProgress(percent); });
        loaded = RunFiler([&] { return filer->Load(path, dataSet); }, CannotRead, path);
    }
    // Whoever stopped the reading knows why nothing opened.
    if (stopped || !ReportFailure(loaded))
        return {};
    dataSet->SetModified(false);
    return dataSet;
}

IZRDataSet* TDataFiles::FindOpen(const QString& path) const
{
    const QFileInfo file(path);
    for (const auto& open : FCore.DataSets.OpenSets()) {
        // Compared as files, not as text, so two spellings of one path match. A path with no file
        // behind it matches nothing.
        if (HasFile(*open.DataSet) && file.exists() && QFileInfo(open.DataSet->GetName()) == file)
            return open.DataSet;
    }
    return nullptr;
}

bool TDataFiles::SaveTo(IZRDataSet& dataSet, const QString& path)
{
    const IH<IZRDataSet> alive(&dataSet);
    return ReportFailure(RunFiler([&] { return Write(dataSet, path); }, CannotWrite, path));
}

TStatus TDataFiles::Write(IZRDataSet& dataSet, const QString& path)
{
    const IZRFiler* filer = FCore.Filers.ForFile(path);
    if (!filer)
        return CannotWrite(path, UnknownFormat);
    return filer->SupportsProperties() ? WriteNative(dataSet, path) : ExportField(dataSet, path);
}

TStatus TDataFiles::WriteNative(IZRDataSet& dataSet, const QString& path)
{
    // The other data set would count as saved while its file holds something else.
    if (const IZRDataSet* other = FindOpen(path); other && other != &dataSet)
        return CannotWrite(path, "it is the file of another open data set");
    // On failure the records, the name and the modified flag stay as they were, so nothing claims
    // a save that did not happen.
    if (TStatus status = FCore.Filers.ForFile(path)->Save(path, &dataSet); !status)
        return status;

    // The results of the recorded steps are in the file now. Records are kept under the data set's name.
    if (auto* protocol = FCore.Objects.FindService<IProtocol>())
        protocol->ClearProtocol(&dataSet);
    dataSet.SetName(AbsolutePath(path));
    dataSet.SetModified(false);
    return TStatus::Ok();
}

TStatus TDataFiles::ExportField(IZRDataSet& dataSet, const QString& path)
{
    // The active field is exported only if it belongs to this data set; otherwise the first field
    // is.
    IZRDataField* field = FCore.Active.Field();
    if (!field || field->GetDataSet() != &dataSet)
        field = FirstField(dataSet);
    if (!field)
        return CannotWrite(path, "the data set has no field");
    return FCore.Filers.TextFile().SaveFields(path, {&field, 1});
}

bool TDataFiles::Save(IZRDataSet& dataSet)
{
    // A data set read from `scan.txt` has a file, but its filer does not support properties, so it
    // goes to the dialog too.
    const IZRFiler* filer = FCore.Filers.ForFile(dataSet.GetName());
    if (HasFile(dataSet) && filer && filer->SupportsProperties())
        return SaveTo(dataSet, dataSet.GetName());
    return ChooseAndSave(dataSet, NativeFilter);
}

bool TDataFiles::SaveAs(IZRDataSet& dataSet)
{
    return ChooseAndSave(dataSet, SaveAsFilter);
}

bool TDataFiles::ChooseAndSave(IZRDataSet& dataSet, const QString& filter)
{
    const IH<IZRDataSet> alive(&dataSet);
    const QFileInfo file(dataSet.GetName());
    const QString name = FileStemOf(file.fileName()) + ".vrx";
    const auto choice = AskSaveFile({"Save data set", filter, HasFile(dataSet) ? file.dir().filePath(name) : name});
    return choice && SaveTo(dataSet, choice->Path);
}

bool TDataFiles::OfferToSave(IZRDataSet& dataSet)
{
    if (!dataSet.IsModified())
        return true;
    // Yes lets the caller go on only if the save went through; Cancel, a dismissed save dialog or
    // a failed write holds it back.
    const auto answer = Ask(QString("\"%1\" has unsaved data. Do you want to save it?").arg(dataSet.GetTitle()),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // A text export leaves the data set unsaved, and so open.
    return answer == QMessageBox::No || (answer == QMessageBox::Yes && Save(dataSet) && !dataSet.IsModified());
}

bool TDataFiles::Close(IZRDataSet& dataSet)
{
    const IH<IZRDataSet> alive(&dataSet);
    if (!OfferToSave(dataSet))
        return false;
    FCore.DataSets.Close(&dataSet);
    return true;
}

bool TDataFiles::QueryQuit()
{
    bool mayQuit = true;
    // An object refuses by clearing the flag through the pointer, after which no other is asked.
    FCore.Objects.ForEach([&mayQuit](IZRClass& object) {
        if (mayQuit)
            object.HandleEvent(ZRE_QUERY_QUIT, &mayQuit, nullptr);
    });
    // By index, because a scan that ends while a question is on screen adds its data set.
    const auto& openSets = FCore.DataSets.OpenSets();
    // The size is read anew in each round, and the temporary handle keeps the data set alive until
    // its question is answered.
    for (std::size_t i = 0; mayQuit && i < openSets.size(); ++i)
        mayQuit = OfferToSave(*IH(openSets[i].DataSet));
    return mayQuit;
}

QString FileStemOf(const QString& title)
{
    // The word boundary lets an extension go from the middle too: `scan.vrx (2)` becomes `scan
    // (2)`, while `.vrx2` stays.
    static const QRegularExpression extension(R"(\.(vrx|txt)\b)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression forbidden(R"(\s*[/\\:*?"<>|]+\s*)");
    return QString(title).remove(extension).replace(forbidden, " ").trimmed();
}

} // namespace zr::host
