// The console runner, run for real: the relay in front of the stand-in tool
// (and of ciso), the display changes arriving on this, the UI, thread.
#include "engine/console_runner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/files_in_use.h"
#include "engine/job_result.h"
#include "engine/ui_bridge.h"
#include "platform/process.h"
#include "support/iso_image.h"
#include "support/systemd_stand_in.h"
#include "support/temp_dir.h"
#include "ui/dialogs.h"

namespace ostrel {
namespace {

const std::string kRelay = std::string(OSTREL_TEST_BIN_DIR) + "/sluv";
const std::string kFakeTool = std::string(OSTREL_TEST_HELPERS_DIR) + "/fake-tool";
constexpr int kWaitMs = 15000;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}
std::string Marked(const std::string& path) {
    return "\"?" + path + "?\"";
}

// "sluv 32 "fake-tool" STEPS"
std::string FakeLine(const std::string& steps, int priorityClass = 32) {
    return "sluv " + std::to_string(priorityClass) + " " + Quoted(kFakeTool) + " " + steps;
}

// A ciso compression progress line, quoted as one fake-tool argument.
std::string CompressLine(int percent, int ratio) {
    char line[64];
    std::snprintf(line, sizeof line, "compress %3d%% average rate %3d%%", percent, ratio);
    return Quoted(line);
}

// Display targets that remember what reached them, and on which thread.
struct Threads {
    bool allOnUiThread = true;
    void Check() {
        if (QThread::currentThread() != qApp->thread()) {
            allOnUiThread = false;
        }
    }
};

class RecordingText : public TextTarget {
  public:
    explicit RecordingText(Threads& threads) : threads_(threads) {}
    void SetText(const std::string& text) override {
        threads_.Check();
        texts.push_back(text);
    }
    std::string Text() const override { return texts.empty() ? "" : texts.back(); }
    void SetVisible(bool) override {}
    std::vector<std::string> texts;

  private:
    Threads& threads_;
};

class RecordingGauge : public GaugeTarget {
  public:
    explicit RecordingGauge(Threads& threads) : threads_(threads) {}
    void SetProgress(int percent) override {
        threads_.Check();
        values.push_back(percent);
    }
    int Progress() const override { return values.empty() ? 0 : values.back(); }
    std::vector<int> values;

  private:
    Threads& threads_;
};

class RecordingPie : public PieTarget {
  public:
    void SetAngles(int start, int end) override { angles.push_back({start, end}); }
    void SetVisible(bool) override {}
    std::vector<std::pair<int, int>> angles;
};

class RecordingDialogs : public Dialogs {
  public:
    int Message(const std::string& text, int, unsigned) override {
        texts.push_back(text);
        return kResultOk;
    }
    std::vector<std::string> texts;
};

// One job with every display bound, and its runner.
struct RunnerFixture {
    explicit RunnerFixture(std::string commandLine, RunnerSettings settings = {},
                           int direction = kDirectionCompress, int format = kFormatCso)
        : job("in.iso", "out.cso", direction),
          gauge(threads),
          outputView(threads),
          remaining(threads),
          ratioLabel(threads),
          sizeLabel(threads) {
        job.commandLine = std::move(commandLine);
        job.formatCode = format;
        job.inputSizeMiB = 700;
        job.gauge = &gauge;
        job.outputView = &outputView;
        job.remainingLabel = &remaining;
        job.ratioPie = &pie;
        job.ratioLabel = &ratioLabel;
        job.sizeLabel = &sizeLabel;
        if (settings.relayPath.empty()) {
            settings.relayPath = kRelay;
        }
        // Nice values unless a test gives a manager: none of the user's own.
        if (!settings.scopes) {
            settings.scopes = [] { return nullptr; };
        }
        runner = std::make_unique<LanceConsole>(job, bridge, std::move(settings));
        runner->SetOnTerminate([this](LanceConsole& ended) {
            threads.Check();
            ++terminations;
            EXPECT_EQ(&ended, runner.get());
        });
    }

    bool WaitForEnd() {
        return QTest::qWaitFor([this] { return terminations > 0; }, kWaitMs);
    }
    bool WaitForToolPid() {
        return QTest::qWaitFor([this] { return job.toolPid.load() > 0; }, kWaitMs);
    }

    Threads threads;
    UiBridge bridge;
    tache job;
    RecordingGauge gauge;
    RecordingText outputView;
    RecordingText remaining;
    RecordingText ratioLabel;
    RecordingText sizeLabel;
    RecordingPie pie;
    int terminations = 0;
    std::unique_ptr<LanceConsole> runner;
};

char ProcessState(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    const auto close = stat.rfind(')');
    return close == std::string::npos ? '?' : stat[close + 2];
}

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

TEST(LanceConsole, CapturesParsesAndShowsProgressThroughTheRelay) {
    RunnerFixture f(FakeLine("line " + CompressLine(45, 50) + " sleep 50 line " +
                             CompressLine(100, 50) + " line done"));
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());

    EXPECT_EQ(f.job.state.load(), kStateFinished);
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 0);
    EXPECT_GT(f.job.toolPid.load(), 0);
    EXPECT_EQ(f.job.percent.load(), 100);
    EXPECT_EQ(f.gauge.values.front(), 45);
    EXPECT_EQ(f.gauge.values.back(), 100);
    ASSERT_FALSE(f.pie.angles.empty());
    EXPECT_EQ(f.pie.angles.front(), std::make_pair(0, 180));
    EXPECT_EQ(f.ratioLabel.Text(), "50%");
    EXPECT_FALSE(f.sizeLabel.Text().empty());
    // The output view is copied once before the launch (empty) and once at
    // the end, the relay's id line included.
    ASSERT_EQ(f.outputView.texts.size(), 2u);
    EXPECT_EQ(f.outputView.texts[0], "");
    const std::string& all = f.outputView.texts[1];
    EXPECT_EQ(all.substr(0, all.find('\n')), "P:" + std::to_string(f.job.toolPid.load()));
    EXPECT_NE(all.find("done\n"), std::string::npos);
    EXPECT_EQ(f.job.outputLength, static_cast<int32_t>(all.size()));
    EXPECT_TRUE(f.threads.allOnUiThread);
    EXPECT_EQ(f.terminations, 1);
}

TEST(LanceConsole, KeepsTheRelaysExitCode) {
    for (const int code : {0, 3, 99}) {
        RunnerFixture f(FakeLine("line x exit " + std::to_string(code)));
        f.runner->Start();
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), code);
    }
}

TEST(LanceConsole, AJobsFilesAreInUseFromItsStartUntilItsRecordGoes) {
    FilesInUse registry;
    RunnerSettings settings;
    settings.filesInUse = &registry;
    {
        RunnerFixture f(FakeLine("line x"), settings);
        EXPECT_TRUE(registry.Paths().empty()) << "nothing before the start";
        f.runner->Start();
        EXPECT_EQ(registry.Paths(), (std::vector<std::string>{"in.iso", "out.cso"}));
        ASSERT_TRUE(f.WaitForEnd());
        f.runner.reset();
        EXPECT_EQ(registry.Paths().size(), 2u) << "held until the end has been handled";
    }
    EXPECT_TRUE(registry.Paths().empty());

    // An archive listing writes nothing: its placeholder output is no file in use.
    RunnerFixture listing(FakeLine("line x"), settings, kDirectionDecompress, kFormatRar);
    listing.job.archiveMode = kArchiveList;
    listing.runner->Start();
    EXPECT_EQ(registry.Paths(), std::vector<std::string>{"in.iso"});
    ASSERT_TRUE(listing.WaitForEnd());
}

TEST(LanceConsole, StopGives16AndAToolKilledOtherwiseDoesNot) {
    {
        RunnerFixture f(FakeLine("hang"));
        f.runner->Start();
        ASSERT_TRUE(f.WaitForToolPid());
        StopJob(f.job);
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
        EXPECT_EQ(f.job.state.load(), kStateFinished);
    }
    {
        RunnerFixture f(FakeLine("hang"));
        f.runner->Start();
        ASSERT_TRUE(f.WaitForToolPid());
        ASSERT_EQ(kill(f.job.toolPid.load(), SIGKILL), 0);
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 128 + SIGKILL);
    }
}

TEST(LanceConsole, AStopTheMomentTheRelayIsLaunchedStillGives16) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        RunnerFixture f(FakeLine("hang"));
        f.runner->Start();
        // No waiting in between: the Stop lands while the relay is still
        // reading its arguments.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (f.job.processInfo.processId.load() <= 0 &&
               std::chrono::steady_clock::now() < give_up) {
            QCoreApplication::processEvents();  // the runner shows its empty output first
        }
        StopJob(f.job);
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
        EXPECT_GT(f.job.toolPid.load(), 0) << "the job knows its tool, so the Stop is reported";
    }
}

TEST(LanceConsole, LeftRunningTheToolFinishesAfterTheRunnerIsGone) {
    test::TempDir dir;
    const std::string done = dir.File("done");
    auto f = std::make_unique<RunnerFixture>(
        FakeLine("every 10 100 " + CompressLine(5, 90) + " pidfile " + Marked(done) + " exit 0"));
    f->runner->Start();
    ASSERT_TRUE(f->WaitForToolPid());
    const pid_t relay = f->job.processInfo.relayId.load();
    f->runner->LeaveRunning();
    f->runner.reset();
    EXPECT_FALSE(std::filesystem::exists(done)) << "the runner did not wait for the tool";
    EXPECT_EQ(f->terminations, 0);
    f.reset();
    int status = 0;
    ASSERT_EQ(waitpid(relay, &status, 0), relay);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::exists(done)) << "the tool completed its work";
}

TEST(LanceConsole, APausedJobConsumesNothingUntilResumed) {
    RunnerFixture f(FakeLine("every 20 400 " + CompressLine(10, 60)));
    f.runner->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.gauge.values.size() >= 3; }, kWaitMs));
    const pid_t tool = f.job.toolPid.load();

    ASSERT_TRUE(TogglePause(f.job));
    f.runner->Suspend();
    EXPECT_EQ(f.job.state.load(), kStatePaused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessState(tool) == 'T'; }, kWaitMs));
    // A display change under way when the pause came lands first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.runner->Holding(); }, kWaitMs));
    const size_t shown = f.gauge.values.size();
    QTest::qWait(400);
    EXPECT_EQ(f.gauge.values.size(), shown) << "displays changed while paused";
    EXPECT_TRUE(f.runner->Holding());

    // Pausing twice resumes.
    ASSERT_TRUE(TogglePause(f.job));
    f.runner->Resume();
    EXPECT_EQ(f.job.state.load(), kStateRunning);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.gauge.values.size() > shown + 2; }, kWaitMs));
    EXPECT_NE(ProcessState(tool), 'T');

    StopJob(f.job);
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
    EXPECT_FALSE(TogglePause(f.job)) << "a finished job has nothing to pause";
}

TEST(LanceConsole, StopFreesAHeldRunnerAndAStoppedTool) {
    RunnerFixture f(FakeLine("every 20 400 x"));
    f.runner->Start();
    ASSERT_TRUE(f.WaitForToolPid());
    ASSERT_TRUE(TogglePause(f.job));
    f.runner->Suspend();
    StopJob(f.job);  // no Resume first
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
}

TEST(LanceConsole, AJobStoppedBeforeItsThreadBeganNeverStartsAProcess) {
    test::TempDir dir;
    const std::string pidFile = dir.File("started");
    RunnerFixture f(FakeLine("pidfile " + Marked(pidFile)));
    StopJob(f.job);
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.state.load(), kStateStopped) << "it never became Running";
    EXPECT_EQ(f.job.processInfo.processId.load(), -1);
    EXPECT_EQ(f.job.toolPid.load(), -1);
    EXPECT_FALSE(std::filesystem::exists(pidFile));
    EXPECT_TRUE(f.outputView.texts.empty());
}

TEST(LanceConsole, ARelayThatCannotStartEndsTheJobWithoutAPid) {
    RecordingDialogs dialogs;
    Dialogs* previous = SetDialogs(&dialogs);
    RunnerSettings settings;
    settings.relayPath = "/nonexistent/sluv";
    RunnerFixture f(FakeLine("line x"), settings);
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());
    SetDialogs(previous);
    EXPECT_EQ(f.job.toolPid.load(), -1);
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), -1);
    EXPECT_EQ(f.job.state.load(), kStateFinished);
    EXPECT_TRUE(dialogs.texts.empty()) << "capture mode says nothing";
}

TEST(LanceConsole, ALongOutputIsKeptWholeAndItsLastLineIsWhatTheUserIsShown) {
    // Far more than one capture step, then the tool's last words.
    RunnerFixture f(FakeLine("bytes 20000 raw \\n line \"ciso: the disk is full\" exit 1"));
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 1);
    EXPECT_EQ(LastOutputLine(f.job), "ciso: the disk is full");
    const std::string shown = f.outputView.Text();
    EXPECT_NE(shown.find(std::string(20000, 'a')), std::string::npos)
        << "the whole output reaches the output view";
}

TEST(LanceConsole, WritesTheLogWhenAsked) {
    test::TempDir dir;
    RunnerSettings settings;
    settings.logFolder = dir.path();
    RunnerFixture f(FakeLine("line " + Quoted(std::string(100, 'z'))), settings);
    f.job.keepLog = true;
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());
    std::vector<std::string> logs;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        logs.push_back(entry.path().string());
    }
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(test::ReadFile(logs[0]), "P:" + std::to_string(f.job.toolPid.load()) + "\n" +
                                           std::string(79, 'z') + "\n" + std::string(21, 'z') +
                                           "\n\n");
}

TEST(LanceConsole, PriorityAndPauseReachOnlyTheRelaysOwnTool) {
    RunnerFixture f(FakeLine("hang"));
    f.runner->Start();
    ASSERT_TRUE(f.WaitForToolPid());
    const pid_t tool = f.job.toolPid.load();
    SetJobPriority(&f.job, 0);
    EXPECT_EQ(NiceOf(tool), 19);
    SetJobPriority(nullptr, 0);  // no job: nothing

    // A process that is not the relay's child, as a recycled id would be.
    std::string error;
    const std::vector<std::string> argv{kFakeTool, "hang"};
    auto stranger = SpawnProcess(argv, SpawnOptions{}, &error);
    ASSERT_TRUE(stranger.has_value()) << error;
    f.job.toolPid = stranger->pid;
    EXPECT_FALSE(SetProcessThreadsSuspended(f.job, false));
    EXPECT_TRUE(TogglePause(f.job));
    SetJobPriority(&f.job, 0);
    QTest::qWait(50);
    EXPECT_NE(ProcessState(stranger->pid), 'T');
    // It keeps the nice value it was born with, the suite's own.
    EXPECT_EQ(NiceOf(stranger->pid), NiceOf(getpid()));
    SignalProcess(stranger->pidFd.get(), SIGKILL);
    WaitForExit(stranger->pidFd.get());

    f.job.toolPid = tool;
    StopJob(f.job);
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
}

// A manager's calls once `count` of them have come, waiting for the runner.
std::vector<test::ManagerCall> WaitForCalls(const test::StandInManager& manager, size_t count) {
    (void)QTest::qWaitFor([&] { return manager.Calls().size() >= count; }, kWaitMs);
    return manager.Calls();
}

TEST(LanceConsole, UnderAUserManagerThePriorityIsTheScopesWeightBothWays) {
    const test::PrivateBus bus;
    ASSERT_FALSE(bus.address().empty());
    const test::StandInManager manager(bus.address());
    ASSERT_TRUE(manager.Ready());
    CpuWeightScopes scopes(bus.Connect());
    RunnerSettings settings;
    settings.scopes = [&scopes] { return &scopes; };

    // Started at idle: the relay and its tool go into a scope of weight 1,
    // the tool itself keeps the normal nice value it can come back from.
    RunnerFixture f(FakeLine("hang", 64), settings);
    f.runner->Start();
    ASSERT_TRUE(f.WaitForToolPid());
    const pid_t tool = f.job.toolPid.load();
    std::vector<test::ManagerCall> calls = WaitForCalls(manager, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "StartTransientUnit");
    EXPECT_EQ(calls[0].unit, f.job.scope.Unit());
    EXPECT_EQ(calls[0].pids,
              (std::vector<uint32_t>{static_cast<uint32_t>(f.job.processInfo.relayId),
                                     static_cast<uint32_t>(tool)}));
    EXPECT_EQ(calls[0].cpuWeight, 1u);
    EXPECT_EQ(NiceOf(tool), 0);

    // Up to normal and high, and down again.
    for (const int position : {1, 2, 0}) {
        SetJobPriority(&f.job, position);
    }
    calls = manager.Calls();
    ASSERT_EQ(calls.size(), 4u);
    const uint64_t weights[] = {100, 1000, 1};
    for (size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].method, "SetUnitProperties");
        EXPECT_EQ(calls[i].unit, f.job.scope.Unit());
        EXPECT_EQ(calls[i].cpuWeight, weights[i - 1]);
    }
    EXPECT_EQ(NiceOf(tool), 0) << "the weight carries the priority, not the nice value";
    StopJob(f.job);
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
}

TEST(LanceConsole, AScopeThatCannotBeHadLeavesThePriorityToNice) {
    // Refused at once, or accepted and then failed (the processes could not
    // be moved, as under a login over ssh).
    for (const bool refused : {true, false}) {
        const test::PrivateBus bus;
        ASSERT_FALSE(bus.address().empty());
        test::StandInManager manager(bus.address());
        ASSERT_TRUE(manager.Ready());
        if (refused) {
            manager.RefuseStarts();
        } else {
            manager.FailScopesAfterStart();
        }
        CpuWeightScopes scopes(bus.Connect());
        RunnerSettings settings;
        settings.scopes = [&scopes] { return &scopes; };
        RunnerFixture f(FakeLine("hang", 64), settings);
        f.runner->Start();
        ASSERT_TRUE(f.WaitForToolPid());
        const pid_t tool = f.job.toolPid.load();
        EXPECT_TRUE(QTest::qWaitFor([&] { return NiceOf(tool) == 19; }, kWaitMs))
            << "the idle priority reached the tool as a nice value";
        EXPECT_TRUE(f.job.scope.Unit().empty());
        SetJobPriority(&f.job, 0);
        EXPECT_EQ(manager.Calls().size(), 1u) << "no scope to change";
        StopJob(f.job);
        ASSERT_TRUE(f.WaitForEnd());
    }
}

TEST(LanceConsole, DestroyingARunningRunnerStopsItsJob) {
    auto f = std::make_unique<RunnerFixture>(FakeLine("every 10 1000 " + CompressLine(5, 90)));
    f->runner->Start();
    ASSERT_TRUE(f->WaitForToolPid());
    const pid_t tool = f->job.toolPid.load();
    f->runner.reset();
    EXPECT_EQ(f->job.processInfo.exitStatus.load(), 16);
    QTest::qWait(50);  // the end call, queued before, finds no runner
    EXPECT_EQ(f->terminations, 0);
    EXPECT_NE(kill(tool, 0), 0);
}

// Direct mode, with a stand-in terminal that runs what it is given.
RunnerSettings DirectSettings() {
    RunnerSettings settings;
    settings.directMode = true;
    settings.findTerminal = [] {
        return std::optional<TerminalCommand>(TerminalCommand{kFakeTool, {"exec"}});
    };
    return settings;
}

TEST(LanceConsole, DirectModeRunsTheToolInATerminalWithItsArgumentsWhole) {
    test::TempDir dir;
    const std::string record = dir.File("args");
    const std::string awkward = dir.path() + "/my \"best\" game .iso";
    RunnerSettings settings = DirectSettings();
    settings.logFolder = dir.path();
    RunnerFixture f(
        FakeLine("record " + Marked(record) + " " + Marked(awkward) + " -n" + Marked("x.iso")),
        settings);
    f.job.keepLog = true;
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 0);
    EXPECT_EQ(test::ReadFile(record), awkward + '\0' + "-nx.iso" + '\0');
    EXPECT_GT(f.job.toolPid.load(), 0);
    // Nothing captured, parsed or shown; the log holds one empty line.
    EXPECT_TRUE(f.gauge.values.empty());
    EXPECT_TRUE(f.outputView.texts.empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().rfind("log_", 0) == 0) {
            EXPECT_EQ(test::ReadFile(entry.path().string()), "\n");
        }
    }
}

TEST(LanceConsole, DirectModeKeepsTheToolsExitCodeAndStops) {
    {
        RunnerFixture f(FakeLine("exit 5"), DirectSettings());
        f.runner->Start();
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 5);
    }
    {
        RunnerFixture f(FakeLine("hang"), DirectSettings());
        f.runner->Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.job.processInfo.relayId.load() > 0; }, kWaitMs));
        const pid_t tool = f.job.toolPid.load();
        ASSERT_TRUE(TogglePause(f.job));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessState(tool) == 'T'; }, kWaitMs));
        StopJob(f.job);
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
    }
}

TEST(LanceConsole, DirectModeFollowsARelayThatOutlivesItsWindow) {
    RunnerSettings settings = DirectSettings();
    settings.findTerminal = [] {
        return std::optional<TerminalCommand>(TerminalCommand{kFakeTool, {"spawn"}});
    };
    {
        RunnerFixture f(FakeLine("sleep 300 exit 4"), settings);
        f.runner->Start();
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 4);
    }
    {
        RunnerFixture f(FakeLine("hang"), settings);
        f.runner->Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.job.processInfo.relayId.load() > 0; }, kWaitMs));
        StopJob(f.job);
        ASSERT_TRUE(f.WaitForEnd());
        EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
    }
}

TEST(LanceConsole, DirectModeWithoutATerminalSaysTheCompressorCannotRun) {
    RecordingDialogs dialogs;
    Dialogs* previous = SetDialogs(&dialogs);
    RunnerSettings settings = DirectSettings();
    settings.findTerminal = [] { return std::optional<TerminalCommand>(); };
    RunnerFixture f(FakeLine("line x"), settings);
    f.runner->Start();
    ASSERT_TRUE(f.WaitForEnd());
    SetDialogs(previous);
    ASSERT_EQ(dialogs.texts.size(), 1u);
    EXPECT_EQ(dialogs.texts[0], "Compressor can't be exectuted");
    EXPECT_EQ(f.job.toolPid.load(), -1);
}

TEST(LanceConsole, EveryLineOfAReadIsShownThoughTheToolThenGoesQuiet) {
    // Two progress lines in one write, then silence: whatever way the reads
    // fall, the second line must not wait for a read that never comes.
    const std::string lines =
        "compress  10% average rate  50%\\ncompress  20% average rate  50%\\n";
    RunnerFixture f(FakeLine("raw " + Quoted(lines) + " hang"));
    f.runner->Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.gauge.Progress() == 20; }, kWaitMs))
        << "the gauge shows " << f.gauge.Progress();
    EXPECT_EQ(f.job.percent.load(), 20);
    StopJob(f.job);
    ASSERT_TRUE(f.WaitForEnd());
    EXPECT_EQ(f.job.processInfo.exitStatus.load(), 16);
}

TEST(LanceConsole, LinesLeftBehindWhenTheOutputEndsAreStillHandled) {
    // One burst of many lines: the archive listing must hold every entry,
    // the gauge the last percentage.
    std::string entries;
    std::vector<std::string> expected;
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "dir/entry" + std::to_string(i) + ".iso";
        entries += name + "\\n";
        expected.push_back(name);
    }
    RunnerFixture listing(FakeLine("raw " + Quoted(entries)), {}, kDirectionDecompress, kFormatRar);
    listing.runner->Start();
    ASSERT_TRUE(listing.WaitForEnd());
    EXPECT_EQ(listing.job.archiveEntries, expected);

    std::string burst;
    for (int percent = 1; percent <= 100; ++percent) {
        char line[64];
        std::snprintf(line, sizeof line, "compress %3d%% average rate  40%%\\n", percent);
        burst += line;
    }
    RunnerFixture progress(FakeLine("raw " + Quoted(burst)));
    progress.runner->Start();
    ASSERT_TRUE(progress.WaitForEnd());
    EXPECT_EQ(progress.gauge.Progress(), 100);
    EXPECT_EQ(progress.job.percent.load(), 100);
}

// One real compression and decompression through the relay and ciso.
TEST(LanceConsole, CompressesAndDecompressesWithCiso) {
    test::TempDir dir;
    const std::string iso = dir.File("game with spaces.iso");
    const std::vector<test::IsoEntry> entries = {
        test::IsoEntry::Filled("PSP_GAME/USRDIR/DATA.BIN", 600000, test::IsoFill::kText),
        test::IsoEntry::Filled("PSP_GAME/USRDIR/NOISE.BIN", 100000, test::IsoFill::kRandom)};
    test::WriteIsoImage(iso, entries);
    const std::string cso = dir.File("game's \"best\".cso");
    const std::string back = dir.File("back.iso");

    JobRequest compress;
    compress.inputPath = iso;
    compress.outputPath = cso;
    compress.formatCode = kFormatCso;
    compress.direction = kDirectionCompress;
    RunnerFixture c(BuildCommandLine(compress));
    c.runner->Start();
    ASSERT_TRUE(c.WaitForEnd());
    EXPECT_EQ(c.job.processInfo.exitStatus.load(), 0) << c.outputView.Text();
    EXPECT_EQ(c.gauge.Progress(), 100);
    EXPECT_FALSE(c.ratioLabel.Text().empty());
    ASSERT_TRUE(std::filesystem::exists(cso));
    EXPECT_LT(std::filesystem::file_size(cso), std::filesystem::file_size(iso));

    JobRequest decompress = compress;
    decompress.inputPath = cso;
    decompress.outputPath = back;
    decompress.direction = kDirectionDecompress;
    RunnerFixture d(BuildCommandLine(decompress), {}, kDirectionDecompress);
    d.runner->Start();
    ASSERT_TRUE(d.WaitForEnd());
    EXPECT_EQ(d.job.processInfo.exitStatus.load(), 0) << d.outputView.Text();
    EXPECT_EQ(d.gauge.Progress(), 100);
    EXPECT_EQ(test::ReadFile(back), test::ReadFile(iso));
}

}  // namespace
}  // namespace ostrel
