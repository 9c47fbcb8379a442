#pragma once

#include "api/data.h"
#include "api/filer.h"

namespace zr::host {

struct TCore;

/// Opens, saves and closes data sets as the user asks. Every failure is reported.
class TDataFiles {
public:
    explicit TDataFiles(TCore& core) : FCore(core) {}

    /// Loads a file and makes it the active data set. A file that is open already only becomes active.
    IZRDataSet* Open(const QString& path);
    void ChooseAndOpen();
    /// Loads a file of the user's choice without opening it.
    IH<IZRDataSet> ChooseAndLoad();

    /// A native file takes the whole data set and becomes its file. A text file is an export of the
    /// active field, after which the data set is as unsaved as before.
    bool SaveTo(IZRDataSet& dataSet, const QString& path);
    /// Asks for a name where the data set has no native file.
    bool Save(IZRDataSet& dataSet);
    bool SaveAs(IZRDataSet& dataSet);

    /// Asks about unsaved data first. Answers whether the data set was closed.
    bool Close(IZRDataSet& dataSet);
    /// Asks the modules, then the user about each unsaved data set. Answers whether the program may end.
    bool QueryQuit();

private:
    IH<IZRDataSet> Load(const QString& path);
    IZRDataSet* FindOpen(const QString& path) const;
    TStatus Write(IZRDataSet& dataSet, const QString& path);
    TStatus WriteNative(IZRDataSet& dataSet, const QString& path);
    TStatus ExportField(IZRDataSet& dataSet, const QString& path);
    bool ChooseAndSave(IZRDataSet& dataSet, const QString& filter);
    bool OfferToSave(IZRDataSet& dataSet);

    TCore& FCore;
};

/// `title` without the extension of a data file and the characters that a file's name cannot have.
QString FileStemOf(const QString& title);

} // namespace zr::host
