#pragma once

#include <QCommandLineParser>

namespace zr::host {

class THost;

/// The program's arguments, and the work that they ask for.
class TCommandLine {
public:
    /// Needs no application object, since the arguments decide what kind to make.
    explicit TCommandLine(const QStringList& arguments);

    /// Empty where the arguments are understood.
    QString Error() const { return FError; }
    bool WantsHelp() const { return FParser.isSet("help"); }
    bool WantsVersion() const { return FParser.isSet("version"); }
    bool Simulates() const { return FParser.isSet("simulate"); }
    /// Whether the program does its work without a window and ends.
    bool IsUnattended() const { return FParser.isSet("list") || FParser.isSet("save"); }
    QString HelpText() const { return FParser.helpText(); }

    /// Lists, opens, runs and saves. After a failure nothing more is run, and nothing is saved.
    bool Perform(THost& host) const;

private:
    bool OpenFiles(THost& host) const;
    bool RunFunctions(THost& host) const;
    bool Save(THost& host) const;

    QCommandLineParser FParser;
    QString FError;
};

} // namespace zr::host
