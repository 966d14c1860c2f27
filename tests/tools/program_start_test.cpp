// The program itself at start: where no window can be opened, and the main
// window's title as a real X server holds it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/tool_set.h"
#include "platform/display_check.h"
#include "platform/process.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace ostrel {
namespace {

const std::string kProgram = std::string(OSTREL_TEST_BIN_DIR) + "/ostrel";
const std::string kTitleProbe = std::string(OSTREL_TEST_HELPERS_DIR) + "/title-probe";

TEST(ProgramStartTest, WithoutADisplayThatAnswersItSaysSoInOneLineAndFails) {
    test::TempDir home;
    test::TempDir runtime;
    const std::string nobodysDisplay = ":" + std::to_string(60000 + getpid() % 1000);
    struct Case {
        const char* what;
        std::vector<std::string> set;
        const char* says;
    };
    const Case cases[] = {
        {"nothing at all", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"an X display nobody serves", {"DISPLAY=" + nobodysDisplay}, "does not answer"},
        {"a Wayland display alone, nobody serving it",
         {"WAYLAND_DISPLAY=wayland-9", "XDG_RUNTIME_DIR=" + runtime.path()},
         "the Wayland display \"wayland-9\" does not answer"},
    };
    for (const Case& c : cases) {
        test::ToolRunOptions options;
        options.environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                               "HOME=" + home.path()};
        options.environment.insert(options.environment.end(), c.set.begin(), c.set.end());
        const test::ToolRun run = test::RunTool(kProgram, {}, options);
        EXPECT_EQ(run.signal, 0) << c.what << ": no abort, no core dump";
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.what << ": " << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << c.what << ": one line";
    }
}

// An X server of the test's own, on a display number it picks itself.
class PrivateXServer {
  public:
    PrivateXServer() {
        const std::string xvfb = FindProgramInPath("Xvfb");
        std::optional<PipeEnds> pipe = MakePipe();
        if (xvfb.empty() || !pipe) {
            return;
        }
        const std::vector<std::string> argv{xvfb,  "-displayfd", "1", "-nolisten",
                                            "tcp", "-screen",    "0", "1024x768x24"};
        SpawnOptions options;
        options.outputFd = pipe->write.get();
        server_ = SpawnProcess(argv, options, nullptr);
        pipe->write.Reset();
        if (!server_) {
            return;
        }
        // The display number comes as a line of digits; warnings may come first.
        std::string text;
        char c = 0;
        while (read(pipe->read.get(), &c, 1) == 1) {
            if (c != '\n') {
                text += c;
            } else if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
                display_ = ":" + text;
                break;
            } else {
                text.clear();
            }
        }
        output_ = std::move(pipe->read);
    }
    ~PrivateXServer() {
        if (server_) {
            SignalProcess(server_->pidFd.get(), SIGTERM);
            WaitForExit(server_->pidFd.get());
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

  private:
    std::optional<SpawnedProcess> server_;
    UniqueFd output_;
    std::string display_;
};

TEST(ProgramStartTest, TheMainWindowShowsItsCaptionOnce) {
    if (access(kTitleProbe.c_str(), X_OK) != 0) {
        GTEST_SKIP() << "title-probe was not built: the XCB headers (libxcb1-dev) are missing";
    }
    const PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    test::TempDir folder;
    test::ToolRunOptions options;
    options.environment = {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY",
                           "HOME=" + folder.path()};
    const test::ToolRun run = test::RunTool(kTitleProbe, {folder.path()}, options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("title=[ Ostrel ]\n"), std::string::npos) << run.output;
}

// Starts of the program on one data folder of their own, as a desktop makes
// them (the program as its entry point runs it, without the reminder's box).
class OneProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const ToolFile& tool : ToolSet()) {
            std::filesystem::create_directories(std::filesystem::path(folder_.path()) /
                                                tool.folder);
            folder_.Write(std::string(tool.folder) + "/" + tool.fileName, "#!/bin/sh\n");
        }
        folder_.Write("vorn.ini", "0 0 0  tovesk3  \n0.4.0.3\n");
        std::filesystem::create_directory(folder_.File("sub"));
        // The files the starts are given: a missing one would be refused.
        for (const char* image : {"sub/game.iso", "game.iso", "disc.cso"}) {
            folder_.Write(image, "x");
        }
        // The socket goes to the user's runtime folder: one of the test's own.
        std::filesystem::permissions(runtime_.path(), std::filesystem::perms::owner_all);
        saved_ = {Saved("XDG_RUNTIME_DIR"), Saved("HOME"), Saved("QT_QPA_PLATFORM")};
        setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
        setenv("HOME", home_.path().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    static std::pair<std::string, std::optional<std::string>> Saved(const char* name) {
        const char* value = std::getenv(name);
        return {name, value ? std::optional<std::string>(value) : std::nullopt};
    }

    // A program that runs on until it is signalled, once it stands.
    struct Running {
        SpawnedProcess process;
        UniqueFd output;
    };
    std::optional<Running> StartAndWait(const std::vector<std::string>& arguments,
                                        const std::string& where) const {
        std::optional<PipeEnds> pipe = MakePipe();
        if (!pipe) {
            return std::nullopt;
        }
        std::vector<std::string> argv{kProbe, folder_.path()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        SpawnOptions options;
        options.outputFd = pipe->write.get();
        options.workingFolder = where;
        std::optional<SpawnedProcess> process = SpawnProcess(argv, options, nullptr);
        pipe->write.Reset();
        if (!process) {
            return std::nullopt;
        }
        std::string said;
        char chunk[256];
        pollfd watch{pipe->read.get(), POLLIN, 0};
        while (said.find("started\n") == std::string::npos && poll(&watch, 1, 60000) == 1) {
            const ssize_t got = read(pipe->read.get(), chunk, sizeof chunk);
            if (got <= 0) {
                break;
            }
            said.append(chunk, static_cast<size_t>(got));
        }
        if (said.find("started\n") == std::string::npos) {
            SignalProcess(process->pidFd.get(), SIGKILL);
            WaitForExit(process->pidFd.get());
            ADD_FAILURE() << "the program did not start: " << said;
            return std::nullopt;
        }
        return Running{std::move(*process), std::move(pipe->read)};
    }

    // A start that is to end at once, handing over to the running program.
    test::ToolRun Hand(const std::string& argument, const std::string& where) const {
        test::ToolRunOptions options;
        options.beforeExec = [where] { return ::chdir(where.c_str()) == 0; };
        options.timeout = std::chrono::seconds(60);
        return test::RunTool(kProbe, {folder_.path(), argument}, options);
    }

    // Closed as a logout closes it: the settings are saved.
    static std::optional<ExitStatus> Close(Running& program) {
        SignalProcess(program.process.pidFd.get(), SIGTERM);
        return WaitForExit(program.process.pidFd.get());
    }

    std::string SettingsLine(int number) const {
        std::istringstream lines(test::ReadFile(folder_.File("vorn.ini")));
        std::string line;
        for (int i = 0; i < number && std::getline(lines, line); ++i) {
        }
        return line;
    }

    const std::string kProbe = std::string(OSTREL_TEST_HELPERS_DIR) + "/program-probe";
    test::TempDir folder_;
    test::TempDir runtime_;
    test::TempDir home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

constexpr int kCompressionInputLine = 3;
constexpr int kDecompressionInputLine = 13;

TEST_F(OneProgramTest, ASecondStartHandsItsFileToTheRunningProgramAndEnds) {
    std::optional<Running> first = StartAndWait({}, folder_.path());
    ASSERT_TRUE(first);
    // A relative name, from the second start's own folder.
    const test::ToolRun second = Hand("game.iso", folder_.File("sub"));
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("started"), std::string::npos) << "a second program ran";

    const std::optional<ExitStatus> end = Close(*first);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->exited && end->code == 0);
    EXPECT_EQ(SettingsLine(kCompressionInputLine), folder_.File("sub/game.iso"));
    EXPECT_FALSE(std::filesystem::exists(folder_.File("ostrel.lock")));
}

TEST_F(OneProgramTest, TheLockOfAKilledProgramIsTakenOver) {
    std::optional<Running> killed = StartAndWait({}, folder_.path());
    ASSERT_TRUE(killed);
    SignalProcess(killed->process.pidFd.get(), SIGKILL);
    WaitForExit(killed->process.pidFd.get());
    ASSERT_TRUE(std::filesystem::exists(folder_.File("ostrel.lock")));

    // The next start runs with its own file, and takes the starts after it.
    std::optional<Running> next = StartAndWait({"game.iso"}, folder_.path());
    ASSERT_TRUE(next) << "the stale lock kept the program from starting";
    const test::ToolRun later = Hand("disc.cso", folder_.path());
    EXPECT_EQ(later.exitCode, 0) << later.output;
    const std::optional<ExitStatus> end = Close(*next);
    ASSERT_TRUE(end);
    EXPECT_EQ(SettingsLine(kCompressionInputLine), folder_.File("game.iso"));
    EXPECT_EQ(SettingsLine(kDecompressionInputLine), folder_.File("disc.cso"));
}

}  // namespace
}  // namespace ostrel
