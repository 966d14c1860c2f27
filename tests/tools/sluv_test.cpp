// The relay, run for real in front of the stand-in tool.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

const std::string kRelay = std::string(OSTREL_TEST_BIN_DIR) + "/sluv";
const std::string kFakeTool = std::string(OSTREL_TEST_HELPERS_DIR) + "/fake-tool";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}
std::string Marked(const std::string& path) {
    return "\"?" + path + "?\"";
}

// A relay started with its output in a pipe; `launcher` (a program and its
// arguments) becomes the relay, when given.
class RelayRun {
  public:
    RelayRun(const std::string& priorityClass, const std::string& command,
             std::vector<int> blockedSignals = {}, std::vector<std::string> launcher = {}) {
        auto pipe = MakePipe();
        EXPECT_TRUE(pipe.has_value());
        SpawnOptions options;
        options.outputFd = pipe->write.get();
        options.blockedSignals = std::move(blockedSignals);
        std::vector<std::string> argv = std::move(launcher);
        argv.insert(argv.end(), {kRelay, priorityClass, command});
        std::string error;
        auto spawned = SpawnProcess(argv, options, &error);
        EXPECT_TRUE(spawned.has_value()) << error;
        if (spawned) {
            relay_ = std::move(*spawned);
        }
        read_ = std::move(pipe->read);
    }

    pid_t pid() const { return relay_.pid; }
    int pidFd() const { return relay_.pidFd.get(); }

    // Reads until a line feed has arrived (or the output ends).
    std::string FirstLine() {
        while (output_.find('\n') == std::string::npos && ReadSome()) {
        }
        return output_.substr(0, output_.find('\n'));
    }

    // Reads until `text` has arrived (or the output ends).
    void ReadUntil(const std::string& text) {
        while (output_.find(text) == std::string::npos && ReadSome()) {
        }
    }

    // Reads everything, reaps the relay and returns its exit code.
    int Finish() {
        while (ReadSome()) {
        }
        const auto status = WaitForExit(relay_.pidFd.get());
        EXPECT_TRUE(status.has_value());
        return status->exited ? status->code : 1000 + status->signal;
    }

    const std::string& output() const { return output_; }

    // The program goes away: nobody reads the relay's output any more.
    void CloseOutput() { read_.Reset(); }

  private:
    bool ReadSome() {
        char chunk[512];
        const ssize_t n = read(read_.get(), chunk, sizeof chunk);
        if (n <= 0) {
            return false;
        }
        output_.append(chunk, static_cast<size_t>(n));
        return true;
    }

    SpawnedProcess relay_;
    UniqueFd read_;
    std::string output_;
};

pid_t PidOfFirstLine(const std::string& line) {
    return static_cast<pid_t>(std::stol(line.substr(2)));
}

// Whether the process behind `pidFd` (not necessarily our child) ends within
// a time no healthy run comes near.
bool EndsSoon(int pidFd) {
    pollfd watch{pidFd, POLLIN, 0};
    return poll(&watch, 1, 20000) == 1;
}

// Field 19 of /proc/PID/stat.
int NiceOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 19; ++i) {
        fields >> field;
    }
    return std::stoi(field);
}

TEST(Sluv, FirstLineCarriesTheToolsPidBeforeAnyOutput) {
    test::TempDir dir;
    const std::string pidFile = dir.File("pid");
    RelayRun run("32", Quoted(kFakeTool) + " pidfile " + Marked(pidFile) + " line hello");
    EXPECT_EQ(run.Finish(), 0);
    const std::string first = run.output().substr(0, run.output().find('\n'));
    ASSERT_EQ(first.substr(0, 2), "P:");
    EXPECT_EQ(PidOfFirstLine(first), std::stol(test::ReadFile(pidFile)));
    EXPECT_EQ(run.output().substr(first.size()), "\nhello\n");
}

TEST(Sluv, PassesTheToolsExitCodeThrough) {
    for (const int code : {0, 3, 42, 255}) {
        RelayRun run("32", Quoted(kFakeTool) + " line x exit " + std::to_string(code));
        EXPECT_EQ(run.Finish(), code);
    }
}

TEST(Sluv, ToolKilledBySignalNeverGivesTheStopCode) {
    for (const int signal : {SIGTERM, SIGKILL, SIGSEGV}) {
        RelayRun run("32", Quoted(kFakeTool) + " kill-self " + std::to_string(signal));
        const int code = run.Finish();
        EXPECT_EQ(code, 128 + signal);
        EXPECT_NE(code, 16);
    }
}

TEST(Sluv, TermEndsTheToolAndExits16EvenWhenTheToolIsStopped) {
    for (const bool toolStopped : {false, true}) {
        RelayRun run("32", Quoted(kFakeTool) + " hang");
        const pid_t tool = PidOfFirstLine(run.FirstLine());
        if (toolStopped) {
            ASSERT_EQ(kill(tool, SIGSTOP), 0);
        }
        ASSERT_TRUE(SignalProcess(run.pidFd(), SIGTERM));
        EXPECT_EQ(run.Finish(), 16);
        EXPECT_NE(kill(tool, 0), 0) << "the tool outlived its relay";
    }
}

TEST(Sluv, TheToolEndsWhenTheRelayIsKilled) {
    RelayRun run("32", Quoted(kFakeTool) + " hang");
    const pid_t toolPid = PidOfFirstLine(run.FirstLine());
    const UniqueFd tool = OpenProcess(toolPid);
    ASSERT_TRUE(tool.valid());
    ASSERT_TRUE(SignalProcess(run.pidFd(), SIGKILL));
    const bool ended = EndsSoon(tool.get());
    if (!ended) {
        SignalProcess(tool.get(), SIGKILL);
    }
    EXPECT_TRUE(ended) << "the tool works on as an orphan";
    EXPECT_EQ(run.Finish(), 1000 + SIGKILL);
}

TEST(Sluv, AStopThatReachesTheRelayAfterTheToolEndedKeepsTheToolsExit) {
    // The relay is frozen while its tool finishes and the Stop comes: on
    // waking it sees the Stop and the tool's end together.
    for (const int code : {0, 3}) {
        RelayRun run("32",
                     Quoted(kFakeTool) + " line working sleep 200 exit " + std::to_string(code));
        const pid_t toolPid = PidOfFirstLine(run.FirstLine());
        const UniqueFd tool = OpenProcess(toolPid);
        ASSERT_TRUE(tool.valid());
        run.ReadUntil("working\n");
        ASSERT_TRUE(SignalProcess(run.pidFd(), SIGSTOP));
        ASSERT_TRUE(EndsSoon(tool.get()));
        ASSERT_TRUE(SignalProcess(run.pidFd(), SIGTERM));
        ASSERT_TRUE(SignalProcess(run.pidFd(), SIGCONT));
        EXPECT_EQ(run.Finish(), code) << "the finished tool was reported as stopped";
    }
}

TEST(Sluv, AStopSentAsTheRelayStartsEndsWith16) {
    // Started as the program starts it, with its Stop signals blocked: the
    // Stop waits for the relay however early it comes (and, when it comes
    // before the tool is let go, the tool never runs).
    for (int attempt = 0; attempt < 5; ++attempt) {
        RelayRun run("32", Quoted(kFakeTool) + " hang", {SIGTERM, SIGINT, SIGHUP});
        ASSERT_TRUE(SignalProcess(run.pidFd(), SIGTERM));
        EXPECT_EQ(run.Finish(), 16);
        EXPECT_EQ(run.output().substr(0, 2), "P:") << "the job still learns its tool";
    }
}

TEST(Sluv, AStopAlreadyPendingWhenTheRelayBeginsKeepsTheToolFromRunning) {
    // The Stop is made to wait, blocked, before the relay's first instruction:
    // the earliest Stop there can be, with no race about when it lands.
    test::TempDir dir;
    const std::string pidFile = dir.File("pid");
    RelayRun run("32", Quoted(kFakeTool) + " pidfile " + Marked(pidFile) + " hang",
                 {SIGTERM, SIGINT, SIGHUP}, {kFakeTool, "raise", std::to_string(SIGTERM), "exec"});
    EXPECT_EQ(run.Finish(), 16);
    EXPECT_EQ(run.output().substr(0, 2), "P:") << "the job still learns its tool";
    EXPECT_FALSE(std::filesystem::exists(pidFile)) << "the tool ran";
}

TEST(Sluv, OutlivesItsProgramAndTheToolFinishesWithNobodyReading) {
    test::TempDir dir;
    const std::string done = dir.File("done");
    // Started from a thread that ends, as the program's runner thread does,
    // and read no further than the first line.
    std::optional<RelayRun> run;
    std::thread([&] {
        run.emplace("32", Quoted(kFakeTool) + " every 2 200 " + Quoted(std::string(300, 'x')) +
                              " bytes 300000 pidfile " + Marked(done) + " exit 0");
    }).join();
    run->FirstLine();
    run->CloseOutput();
    EXPECT_EQ(run->Finish(), 0) << "no broken-pipe death, no stop";
    EXPECT_TRUE(std::filesystem::exists(done)) << "the tool completed its work";
}

TEST(Sluv, PassesOnEveryByteOfALongOutputInOrder) {
    RelayRun run("32", Quoted(kFakeTool) + " bytes 200000 line end");
    EXPECT_EQ(run.Finish(), 0);
    const std::string& out = run.output();
    const std::string body = out.substr(out.find('\n') + 1);
    EXPECT_EQ(body, std::string(200000, 'a') + "end\n");
}

TEST(Sluv, MarkedPathWithSpacesAndQuotesArrivesAsOneArgument) {
    test::TempDir dir;
    const std::string record = dir.File("args");
    const std::string awkward = dir.path() + "/a \"quoted\" name  with spaces?.iso";
    RelayRun run("32", Quoted(kFakeTool) + " record " + Marked(record) + " " + Marked(awkward) +
                           " -n" + Marked("game.iso") + " " + Marked(""));
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(test::ReadFile(record), awkward + '\0' + "-ngame.iso" + '\0' + '\0');
}

TEST(Sluv, RelativeToolIsFoundBesideTheRelayIgnoringCase) {
    test::TempDir dir;
    const std::string oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    RelayRun run("32", "\"../tests/HELPERS/Fake-Tool\" line found");
    std::filesystem::current_path(oldFolder);
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_NE(run.output().find("\nfound\n"), std::string::npos) << run.output();
}

TEST(Sluv, PriorityClassBecomesTheToolsNiceValue) {
    RelayRun run("64", Quoted(kFakeTool) + " hang");
    const pid_t tool = PidOfFirstLine(run.FirstLine());
    EXPECT_EQ(NiceOf(tool), 19);
    SignalProcess(run.pidFd(), SIGTERM);
    EXPECT_EQ(run.Finish(), 16);
}

TEST(Sluv, ToolThatCannotStartGivesOneErrorLineAndNonZeroCode) {
    RelayRun run("32", "\"/nonexistent/tool\" 9");
    EXPECT_EQ(run.Finish(), 127);
    const std::string& out = run.output();
    const auto firstBreak = out.find('\n');
    ASSERT_NE(firstBreak, std::string::npos);
    const std::string rest = out.substr(firstBreak + 1);
    EXPECT_NE(rest.find("/nonexistent/tool"), std::string::npos) << out;
    EXPECT_EQ(rest.find('\n'), rest.size() - 1) << "more than one error line: " << out;
}

TEST(Sluv, BadCallsAreRefusedWithAMessage) {
    struct Case {
        std::string priorityClass;
        std::string command;
    };
    for (const Case& bad : {Case{"5", Quoted(kFakeTool)}, Case{"x", Quoted(kFakeTool)},
                            Case{"32", ""}, Case{"32", Quoted(kFakeTool) + " " + "\"?open"}}) {
        RelayRun run(bad.priorityClass, bad.command);
        EXPECT_EQ(run.Finish(), 2) << bad.priorityClass << " " << bad.command;
        EXPECT_EQ(run.output().rfind("sluv: ", 0), 0u) << run.output();
    }
}

TEST(Sluv, RunsInASessionOfItsOwn) {
    RelayRun run("32", Quoted(kFakeTool) + " hang");
    run.FirstLine();
    EXPECT_EQ(getsid(run.pid()), run.pid());
    SignalProcess(run.pidFd(), SIGTERM);
    EXPECT_EQ(run.Finish(), 16);
}

}  // namespace
}  // namespace ostrel
