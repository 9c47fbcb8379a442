/*
 * Runs the real program as a child that may not write a file beyond a small size, and checks that
 * a failed save leaves the content that was there before. Each format is tried with a write that
 * reports an error and with one that kills the process.
 */
#include "platform/system/safe_file.h"
#include "tests/support/test_bed.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace zr::test {
namespace {

TEST(Saving, AFullDiskOrADeathInTheMiddleLeavesTheEarlierFileWhole)
{
    const QString programs = QCoreApplication::applicationDirPath();
    const QTemporaryDir folder;
    for (const QString& path : {folder.filePath("scan.vrx"), folder.filePath("scan.txt")}) {
        for (const bool dies : {false, true}) {
            ASSERT_TRUE(WriteFileSafely(path, QByteArrayView("earlier")));
            // A write beyond the limit fails as on a full disk, unless its signal is left to kill the writer.
            QProcess program;
            // Runs in the child before the program is loaded. Limits and an ignored signal survive
            // that step, and the test's own process keeps its settings. The core limit spares a
            // dump from the intended crash.
            program.setChildProcessModifier([dies] {
                const rlimit fileSize{50'000, 50'000};
                const rlimit coreSize{0, 0};
                setrlimit(RLIMIT_FSIZE, &fileSize);
                setrlimit(RLIMIT_CORE, &coreSize);
                std::signal(SIGXFSZ, dies ? SIG_DFL : SIG_IGN);
            });
            program.start(programs + "/zr", {programs + "/../share/zr/samples/grating.vrx", "--save", path});
            ASSERT_TRUE(program.waitForFinished(-1));

            EXPECT_EQ(program.exitStatus(), dies ? QProcess::CrashExit : QProcess::NormalExit);
            EXPECT_TRUE(dies || (program.exitCode() == 1 && program.readAllStandardError().contains(path.toUtf8())));
            EXPECT_EQ(ReadText(path), "earlier");
        }
    }
}

} // namespace
} // namespace zr::test
