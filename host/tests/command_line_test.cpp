/*
 * Runs the built program as a child process and judges it by its exit code, its two output streams
 * and the files it leaves. Every test starts in a temporary folder of its own with a readable text
 * matrix and a three-byte file that cannot be loaded. Run collects the outcome, and Read fetches a
 * result for comparison.
 */
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zr::host {
namespace {

using testing::HasSubstr;

constexpr char Matrix[] = "# Channel: Phase\n# Width: 1.5 µm\n# Height: 1 µm\n# Value units: nm\n"
                          "1\t-2.25\t0.1\n1e-07\t123456.789012345\t6\n";

class CommandLine : public testing::Test {
protected:
    struct TOutcome {
        int Code;
        std::string Output;
        std::string Errors;
    };

    void SetUp() override
    {
        Write("in.txt", Matrix);
        Write("cut.vrx", "VRX");
    }

    /// Runs the real program without a display, and without a runtime folder, as from a plain shell.
    TOutcome Run(const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(variable);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(Folder.path());
        program.start(QCoreApplication::applicationDirPath() + "/zr", arguments);
        // A crash, a failed start or two minutes without an end gives the code -1, which matches
        // neither the 0 nor the 1 that the tests expect.
        const bool ended = program.waitForFinished(120'000) && program.exitStatus() == QProcess::NormalExit;
        return {ended ? program.exitCode() : -1, program.readAllStandardOutput().toStdString(),
                program.readAllStandardError().toStdString()};
    }

    void Write(const QString& name, const QByteArray& content) const
    {
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(content);
    }

    std::string Read(const QString& name) const
    {
        QFile file(Folder.filePath(name));
        // The words "no file" stand for a file that cannot be opened, so a test can compare for
        // absence as it does for content.
        return file.open(QFile::ReadOnly) ? file.readAll().toStdString() : "no file";
    }

    QTemporaryDir Folder;
};

TEST_F(CommandLine, TakesATextMatrixToTheNativeFormatAndBackUnchanged)
{
    const TOutcome there = Run({"in.txt", "--save", "native.vrx"});
    ASSERT_EQ(there.Code, 0) << there.Errors;
    // Here the option stands before the data file, and above it stands after, so both orders are
    // covered.
    const TOutcome back = Run({"--save", "out.txt", "native.vrx"});
    ASSERT_EQ(back.Code, 0) << back.Errors;
    EXPECT_EQ(Read("out.txt"), Matrix);
}

TEST_F(CommandLine, SaysWhatFailedExitsWithOneAndSavesNothing)
{
    // Each case pairs the arguments with a piece of the expected error text. In the first one a
    // readable file follows the missing one, and still nothing may be saved.
    const std::pair<QStringList, const char*> cases[] = {
        {{"missing.vrx", "in.txt", "--save", "out.vrx"}, "missing.vrx"},
        {{"cut.vrx", "--save", "out.vrx"}, "cut.vrx"},
        {{"in.txt", "--run", "Nothing=/a=1", "--save", "out.vrx"}, "no function \"Nothing\""},
        {{"in.txt", "--save", "out.png"}, "out.png"},
        {{"in.txt", "--save", "nowhere/out.vrx"}, "nowhere/out.vrx"},
        {{"--save", "out.vrx"}, "no data file"},
        {{"--frobnicate"}, "frobnicate"},
        {{"in.txt"}, "no display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const TOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.Code, 1) << complaint;
        EXPECT_THAT(outcome.Errors, HasSubstr(complaint));
        EXPECT_EQ(Read("out.vrx"), "no file") << complaint;
    }
}

TEST_F(CommandLine, InformsWithoutADisplay)
{
    for (const auto& [option, text] :
         {std::pair{"--help", "--save"}, {"--version", "zr 1."}, {"--list", "Functions:"}}) {
        const TOutcome outcome = Run({option});
        EXPECT_EQ(outcome.Code, 0) << outcome.Errors;
        EXPECT_THAT(outcome.Output, HasSubstr(text));
        EXPECT_EQ(outcome.Errors, "") << option;
    }
}

} // namespace
} // namespace zr::host
