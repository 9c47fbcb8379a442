/*
 * Declares the program's options, keeps an error found in them, and carries out the work on a host
 * in a fixed order: list, open, run, save. The last three report success, and the first that fails
 * ends the chain, so nothing is saved after a function has failed. They hand over to each other
 * through the host's active field and data set.
 */
#include "host/command_line.h"

#include "host/core/data_set_manager.h"
#include "host/host.h"
#include "platform/system/safe_file.h"
#include "platform/widgets/dialogs.h"

#include <algorithm>
#include <cstdio>

namespace zr::host {

TCommandLine::TCommandLine(const QStringList& arguments)
{
    FParser.setApplicationDescription(ZR_DESCRIPTION ".\nWith --list or --save no window opens, and the exit code is 1 "
                                                     "when anything failed.");
    FParser.addOptions({
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
        {"simulate", "Offer a simulated instrument and camera."},
        {"list", "Print the loaded modules and their functions."},
        {"run",
         "Run a function on the active field, at first the first field of the last file. Its result becomes the "
         "active field. May be repeated.",
         "NAME[=PARAMETERS]"},
        {"save", "Write the active data set (.vrx) or the active field (.txt).", "FILE"},
    });
    FParser.addPositionalArgument("FILE", "Data files to open (.vrx or .txt).", "[FILE...]");
    if (!FParser.parse(arguments))
        FError = FParser.errorText();
    else if (FParser.values("save").size() > 1)
        FError = "Only one file can be saved.";
}

bool TCommandLine::Perform(THost& host) const
{
    if (FParser.isSet("list"))
        std::puts(qUtf8Printable(host.DescribeModules().join('\n')));
    return OpenFiles(host) && RunFunctions(host) && Save(host);
}

bool TCommandLine::OpenFiles(THost& host) const
{
    bool allOpened = true;
    IZRDataSet* last = nullptr;
    for (const QString& path : FParser.positionalArguments()) {
        // A file that fails does not keep the later ones from being opened, but if the last one
        // fails, no field is made active here.
        last = host.OpenFile(path);
        allOpened = allOpened && last;
    }
    // Opening a view may have activated another field.
    if (last && (FParser.isSet("run") || FParser.isSet("save")))
        host.SetActiveDataField(FirstField(*last));
    return allOpened;
}

bool TCommandLine::RunFunctions(THost& host) const
{
    // Stops at the first function that fails, since the next one would expect its result as the
    // active field.
    return std::ranges::all_of(FParser.values("run"), [&host](const QString& call) {
        // Split at the first equals sign: `Name=/a=1` gives the function `Name` and the parameters
        // `/a=1`.
        return host.RunFunction(call.section('=', 0, 0).trimmed(), call.section('=', 1));
    });
}

bool TCommandLine::Save(THost& host) const
{
    // Nothing to save counts as success.
    if (!FParser.isSet("save"))
        return true;
    const QString path = FParser.value("save");
    if (!host.ActiveDataSet())
        return ReportFailure(CannotWrite(path, "no data file was given"));
    return host.SaveDataSet(host.ActiveDataSet(), path);
}

} // namespace zr::host
