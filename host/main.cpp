#include "host/command_line.h"
#include "host/core/guard.h"
#include "host/host.h"
#include "host/ui/host_icon.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/look.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace zr::host {

namespace {

/// Shows an exception that leaves an event handler, and carries on.
class TApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            // The message waits until the interrupted handler, which may have been painting, is left behind.
            QMetaObject::invokeMethod(
                this, [error = std::current_exception()] { Guarded([&] { std::rethrow_exception(error); }); },
                Qt::QueuedConnection);
            return true;
        }
    }
};

int Fail(const QString& text)
{
    std::fprintf(stderr, "zr: %s\n", qUtf8Printable(text));
    return EXIT_FAILURE;
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// Without `XDG_RUNTIME_DIR`, as in a plain shell or a service, Qt warns at every start and falls back to a
/// folder of its own below the temporary one. A private folder of that kind is given here, without the warning.
void ProvideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::temp().filePath(QString("zr-runtime-%1").arg(getuid()));
    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (QDir().mkpath(folder) && QFileInfo(folder).ownerId() == getuid() && QFile::setPermissions(folder, OwnerOnly))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

int RunProgram(const TCommandLine& commandLine, int& argc, char** argv)
{
    ProvideRuntimeFolder();
    if (commandLine.IsUnattended())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!HasDisplay())
        return Fail("There is no display to open the window on. --list and --save need none; see --help.");

    const TApplication application(argc, argv);
    QApplication::setApplicationName("zr");
    QApplication::setApplicationVersion(ZR_VERSION);
    QApplication::setWindowIcon(HostIcon("zr"));
    ApplyLook();
    SetUnattended(commandLine.IsUnattended());

    bool done = true;
    Guarded([&] {
        THost host({FindModuleFiles(), commandLine.Simulates()});
        if (IsUnattended())
            done = commandLine.Perform(host);
        else
            host.Run([&] { commandLine.Perform(host); });
    });
    return !IsUnattended() || (done && ShownFailureCount() == 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLine commandLine(arguments);

    if (!commandLine.Error().isEmpty())
        return Fail(commandLine.Error() + " See --help.");
    if (commandLine.WantsHelp()) {
        const QCoreApplication application(argc, argv);
        std::fputs(qUtf8Printable(commandLine.HelpText()), stdout);
        return EXIT_SUCCESS;
    }
    if (commandLine.WantsVersion()) {
        std::puts("zr " ZR_VERSION);
        return EXIT_SUCCESS;
    }
    return RunProgram(commandLine, argc, argv);
}

} // namespace

} // namespace zr::host

int main(int argc, char** argv)
{
    return zr::host::Main(argc, argv);
}
