#include "platform/widgets/look.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <link.h>
#include <string>
#include <thread>

namespace {

/// Closing the display unloads the OpenGL driver, whose own globals the leak checker would then report under
/// no name that a suppression could match.
void KeepGraphicsDriverLoaded()
{
    QByteArrayList libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<QByteArrayList*>(list)->append(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const QByteArray& path : libraries) {
        if (path.endsWith("_dri.so"))
            dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// Whether a thread of that name is still alive in this process.
bool ThreadAlive(const std::string& name)
{
    std::error_code error;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error)) {
        std::string taskName;
        std::ifstream comm(task->path() / "comm");
        if (std::getline(comm, taskName) && taskName == name)
            return true;
    }
    return false;
}

/// Waits, for a few seconds at most, until the threads that Qt ends as the program closes are gone: the session
/// bus's, which the accessibility layer starts at the first change a widget reports, and the display
/// connection's (each bears its class name, cut to the 15 characters of a thread name). Qt waits only until
/// such a thread has left its event loop; the thread then drops its hold on its own thread data from a
/// thread-specific key of Qt Core. Were Qt Core unloaded first, which deletes the key, the hold would never be
/// dropped and the leak checker would report the thread data.
void AwaitQtThreadsAtExit()
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while ((ThreadAlive("QDBusConnection") || ThreadAlive("QXcbEventQueue"))
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Registered before Qt starts any of those threads, so that it runs after Qt's own exit work has stopped
    // them and before the libraries are unloaded.
    std::atexit(AwaitQtThreadsAtExit);

    // No test may touch the settings of the person who runs it.
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", configuration.path().toLocal8Bit());

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A native menu bar asks the session bus for a global menu. The tests run without a session bus, and the
    // bus's own thread, ended with the process, would now and then leave memory that the leak checker reports.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const QApplication application(argc, argv);
    zr::ApplyLook();
    const int result = RUN_ALL_TESTS();
    KeepGraphicsDriverLoaded();
    return result;
}
