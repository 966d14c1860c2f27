// The program itself at start: where no window can be opened, and the main
// window's title as a real X server holds it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace ostrel
