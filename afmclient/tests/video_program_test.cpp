/*
 * Tests how an external video program is started, found by its window title and raised, using real
 * X windows. Each test gets a virtual X server and a window manager of its own, and DISPLAY points
 * there until the test ends. Window states are read back from the properties that the window
 * manager maintains, so every expectation about them is polled and not checked once.
 */
#include "afmclient/camera/core/desktop.h"
#include "afmclient/camera/core/video_program.h"
#include "afmclient/link/settings.h"
#include "afmclient/tests/afm_bed.h"

#include <QProcess>

#include <limits>

namespace zr::afmclient {
namespace {

using test::WaitFor;

/// Other programs run on a display of their own under a window manager, and end with it. The test bed's windows
/// stay where they are.
class VideoProgram : public testing::Test, public TAfmBed {
protected:
    void SetUp() override
    {
        // With -displayfd 1 the server picks a free display and writes its number as a line to
        // standard output, for example 5, which becomes :5 below. Waiting for a whole line also
        // means that the server is ready for connections.
        FServer.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "800x600x24"});
        ASSERT_TRUE(WaitFor([this] { return FServer.canReadLine(); })) << "Xvfb did not start";
        qputenv("DISPLAY", ':' + FServer.readLine().trimmed());
        Desktop.emplace();

        FWindowManager.start("openbox", {"--sm-disable"});
        ASSERT_TRUE(Becomes([this] { return !OfRoot("_NET_SUPPORTING_WM_CHECK").empty(); })) << "openbox did not start";
    }

    void TearDown() override
    {
        // The connection is closed before its server goes. Programs started detached are not
        // tracked here: they leave their event loop when the server drops them. This also runs
        // after a failed SetUp, when Desktop may still be empty.
        Desktop.reset();
        FWindowManager.kill();
        FWindowManager.waitForFinished();
        FServer.terminate();
        FServer.waitForFinished();
        qputenv("DISPLAY", FOwnDisplay);
    }

    /// Openbox can sleep on requests that came while it started, so it is sent an idle one at each look.
    bool Becomes(const std::function<bool()>& done)
    {
        return WaitFor([&] {
            Desktop->KeepOnTop(Desktop->Root());
            return done();
        });
    }

    std::vector<quint32> OfRoot(const char* property) { return Desktop->ListProperty(Desktop->Root(), property); }

    bool IsActive(const QString& title)
    {
        const auto window = Desktop->FindWindow(title);
        return window && OfRoot("_NET_ACTIVE_WINDOW") == std::vector{*window};
    }

    bool IsOnTop(const QString& title)
    {
        // The state is a list that can hold several atoms, so the one for staying above is
        // searched for and not compared with the whole.
        const auto states = Desktop->ListProperty(Desktop->FindWindow(title).value_or(0), "_NET_WM_STATE");
        return std::ranges::count(states, Desktop->Atom("_NET_WM_STATE_ABOVE")) > 0;
    }

    void Prefer(const ToptVideoCamera& settings)
    {
        ASSERT_TRUE(settings.Write(Host().GetBasePath() + "\\RPAfmClient"));
        Host().PreferencePages()->Find("Afm.Video camera")->SendEvent(ZRE_PAGE_READ);
    }

    const QString Program = QCoreApplication::applicationDirPath() + "/video-program";
    std::optional<TDesktop> Desktop;

private:
    const QByteArray FOwnDisplay = qgetenv("DISPLAY");
    QProcess FServer;
    QProcess FWindowManager;
};

TEST_F(VideoProgram, IsStartedWithoutAShellAndKeptOnTop)
{
    ASSERT_TRUE(QFile::link(Program, Path("my camera")));
    // The first command line has a space but no quotes, and names an existing file as a whole. The
    // second passes a quoted argument that a shell would expand; the window title shows that it
    // arrived unchanged.
    const std::pair<QString, QString> starts[] = {{Path("my camera"), "Video"},
                                                  {'"' + Program + "\" \"$HOME; *\"", "$HOME; *"}};
    for (const auto& [commandLine, title] : starts) {
        TVideoProgram program(std::numeric_limits<int>::max());
        ASSERT_TRUE(program.Start(commandLine, title));
        EXPECT_TRUE(program.IsAwaited());
        EXPECT_TRUE(Becomes([&] { return IsOnTop(title) && !program.IsAwaited(); })) << title;
    }

    // No window is titled exactly Vide, so it is the small limit of 2 that has to end the wait,
    // where the largest int above leaves time for the window to appear.
    TVideoProgram impatient(2);
    ASSERT_TRUE(impatient.Start(Path("my camera"), "Vide"));
    EXPECT_TRUE(WaitFor([&] { return !impatient.IsAwaited(); }));
}

TEST_F(VideoProgram, ThatRunsAlreadyIsOnlyRaised)
{
    Prefer({Path("missing"), "Scope"});
    ExpectMessage(Path("missing") + " not found!");
    Trigger("AFM/Video camera");

    for (const char* title : {"Scope", "Scope 2", ""}) {
        ASSERT_TRUE(QProcess::startDetached(Program, {title}));
        ASSERT_TRUE(Becomes([&] { return Desktop->FindWindow(title).has_value(); }));
        // Each window is made active in turn, so Scope is no longer the active one when the
        // command is triggered. The configured path is still missing, so success can only come
        // from the running window.
        Desktop->BringToFront(*Desktop->FindWindow(title));
        ASSERT_TRUE(Becomes([&] { return IsActive(title); }));
    }
    Trigger("AFM/Video camera");
    EXPECT_TRUE(Becomes([&] { return IsActive("Scope") && IsOnTop("Scope"); }));
    EXPECT_FALSE(IsOnTop("Scope 2"));

    Prefer({Path("missing"), "Scope 2", true});
    Trigger("AFM/Video camera");
    EXPECT_TRUE(Becomes([&] { return IsActive("Scope 2") && IsOnTop("Scope 2"); }));
}

} // namespace
} // namespace zr::afmclient
