// The process layer's lookups: parent ids, the terminal emulator, $PATH.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

const std::string kFakeTool = std::string(OSTREL_TEST_HELPERS_DIR) + "/fake-tool";

// Sets $PATH for one test and puts it back.
class ScopedPath {
  public:
    explicit ScopedPath(const std::string& path) {
        if (const char* old = std::getenv("PATH")) {
            old_ = old;
        }
        setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

  private:
    std::string old_;
};

std::string MakeExecutable(const test::TempDir& dir, const std::string& name) {
    const std::string path = dir.Write(name, "#!/bin/true\n");
    chmod(path.c_str(), 0755);
    return path;
}

TEST(Process, ParentIdIsReadPastAnAwkwardCommandName) {
    test::TempDir dir;
    // The name a process shows in /proc/PID/stat may hold ") " itself.
    const std::string link = dir.File("a) b 9 c");
    std::filesystem::create_symlink(kFakeTool, link);
    const std::vector<std::string> argv{link, "hang"};
    std::string error;
    auto child = SpawnProcess(argv, SpawnOptions{}, &error);
    ASSERT_TRUE(child.has_value()) << error;
    EXPECT_EQ(ParentProcessOf(child->pid), getpid());
    EXPECT_TRUE(SignalChildOf(child->pid, getpid(), -1, 0) == false)
        << "the parent must be proved alive through its pidfd";
    SignalProcess(child->pidFd.get(), SIGKILL);
    const auto status = WaitForExit(child->pidFd.get());
    ASSERT_TRUE(status.has_value());
    EXPECT_FALSE(status->exited);
    EXPECT_EQ(status->signal, SIGKILL);
    EXPECT_FALSE(SignalProcess(child->pidFd.get(), 0)) << "a reaped process takes no signal";
    EXPECT_EQ(ParentProcessOf(-1), std::nullopt);
}

TEST(Process, SpawnReportsAProgramThatCannotStart) {
    std::string error;
    const std::vector<std::string> argv{"/nonexistent/program"};
    EXPECT_FALSE(SpawnProcess(argv, SpawnOptions{}, &error).has_value());
    EXPECT_NE(error.find("/nonexistent/program"), std::string::npos) << error;
    EXPECT_FALSE(SpawnProcess({}, SpawnOptions{}, &error).has_value());
}

TEST(Process, TerminalEmulatorPrefersTheSystemChoiceThenKnownOnes) {
    test::TempDir first;
    test::TempDir second;
    const std::string xterm = MakeExecutable(first, "xterm");
    {
        ScopedPath path(first.path());
        const auto found = FindTerminalEmulator();
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->program, xterm);
        EXPECT_EQ(found->prefix, std::vector<std::string>{"-e"});
    }
    const std::string chosen = MakeExecutable(second, "x-terminal-emulator");
    MakeExecutable(second, "gnome-terminal");
    {
        ScopedPath path(first.path() + ":" + second.path());
        const auto found = FindTerminalEmulator();
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->program, chosen);
    }
    {
        ScopedPath path("relative/dir::" + std::string("/nonexistent"));
        EXPECT_FALSE(FindTerminalEmulator().has_value());
    }
}

TEST(Process, PathLookupSkipsRelativeEntriesAndNonExecutables) {
    test::TempDir dir;
    dir.Write("plain", "not executable");
    const std::string tool = MakeExecutable(dir, "tool");
    const std::string oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    {
        ScopedPath path(".:" + dir.path());
        EXPECT_EQ(FindProgramInPath("tool"), tool) << "found through the absolute entry";
        EXPECT_EQ(FindProgramInPath("plain"), "");
    }
    {
        ScopedPath path(".");
        EXPECT_EQ(FindProgramInPath("tool"), "") << "the current folder never decides";
    }
    std::filesystem::current_path(oldFolder);
}

}  // namespace
}  // namespace ostrel
