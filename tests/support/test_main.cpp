#include "platform/widgets/look.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <link.h>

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

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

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
