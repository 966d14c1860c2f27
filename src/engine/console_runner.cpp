#include "engine/console_runner.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/command_line.h"
#include "engine/job_log.h"
#include "engine/ui_bridge.h"
#include "platform/program_paths.h"
#include "ui/dialogs.h"

namespace ostrel {

namespace {

constexpr auto kHoldPoll = std::chrono::milliseconds(50);
constexpr int kDirectPollMs = 100;
constexpr int kDetachedStartMs = 5000;

std::string DefaultRelayPath() {
    return FindIgnoringCase(ProgramFolder(), "sluv");
}

// A private folder for direct mode's report file, removed with its contents.
class PrivateFolder {
  public:
    PrivateFolder() {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::string base = runtime != nullptr && *runtime == '/' ? runtime : "/tmp";
        std::string pattern = base + "/ostrel-direct-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) != nullptr) {
            path_ = buffer.data();
        }
    }
    ~PrivateFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// What the relay wrote to its report file so far.
struct RelayReport {
    pid_t toolPid = -1;
    pid_t relayPid = -1;
    std::optional<int> exitCode;
};

RelayReport ReadRelayReport(const std::string& path) {
    RelayReport report;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.size() < 3 || line[1] != ':') {
            continue;
        }
        char* end = nullptr;
        const long value = std::strtol(line.c_str() + 2, &end, 10);
        if (end == line.c_str() + 2 || *end != '\0') {
            continue;
        }
        if (line[0] == 'P') {
            report.toolPid = static_cast<pid_t>(value);
        } else if (line[0] == 'R') {
            report.relayPid = static_cast<pid_t>(value);
        } else if (line[0] == 'E') {
            report.exitCode = static_cast<int>(value);
        }
    }
    return report;
}

// Waits until the process behind `pidFd` has ended (or the runner lets go),
// calling `tick` about every 100 ms meanwhile.
template <typename Tick>
void WaitUntilEnded(int pidFd, Tick tick, const std::atomic<bool>& leaving) {
    for (;;) {
        pollfd watch{pidFd, POLLIN, 0};
        const int ready = poll(&watch, 1, kDirectPollMs);
        tick();
        if (ready > 0 || (ready < 0 && errno != EINTR) || leaving) {
            return;
        }
    }
}

int ExitCodeOf(const ExitStatus& status) {
    return status.exited ? status.code : 128 + status.signal;
}

void PublishLaunched(tache& job, SpawnedProcess& launched, bool isRelay) {
    const int fd = launched.pidFd.Release();
    job.processInfo.pidFd = fd;
    job.processInfo.processId = launched.pid;
    if (isRelay) {
        job.processInfo.relayPidFd = fd;
        job.processInfo.relayId = launched.pid;
    }
}

}  // namespace

LanceConsole::LanceConsole(tache& job, UiBridge& bridge, RunnerSettings settings)
    : job_(job),
      bridge_(bridge),
      settings_(std::move(settings)),
      self_(std::make_shared<LanceConsole*>(this)),
      wake_(MakePipe()) {
    if (settings_.relayPath.empty()) {
        settings_.relayPath = DefaultRelayPath();
    }
    if (!settings_.findTerminal) {
        settings_.findTerminal = FindTerminalEmulator;
    }
}

LanceConsole::~LanceConsole() {
    // The queued end call must not reach a runner that is gone.
    *self_ = nullptr;
    if (!thread_.joinable()) {
        return;
    }
    if (!executeDone_) {
        if (!leaving_) {
            StopJob(job_);
        }
        Resume();
        // The worker may be waiting for this thread to show something.
        const bool onBridgeThread = QThread::currentThread() == bridge_.thread();
        while (!executeDone_) {
            if (onBridgeThread) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }
    thread_.join();
}

void LanceConsole::SetOnTerminate(TerminateHandler handler) {
    onTerminate_ = std::move(handler);
}

void LanceConsole::Start() {
    if (thread_.joinable()) {
        return;
    }
    // An archive listing writes nothing: its output is only a placeholder.
    std::vector<std::string> files{job_.inputPath};
    if (!(job_.formatCode == kFormatRar && job_.archiveMode == kArchiveList)) {
        files.push_back(job_.outputPath);
    }
    FilesInUse& registry =
        settings_.filesInUse != nullptr ? *settings_.filesInUse : RunningJobFiles();
    job_.filesInUse = registry.Register(std::move(files));
    job_.outputBefore = StampOf(job_.outputPath);
    thread_ = std::thread([this] {
        Execute();
        std::shared_ptr<LanceConsole*> self = self_;
        UiBridge& bridge = bridge_;
        executeDone_ = true;
        // The owner may be destroying the runner from here on (it joins this
        // thread): the end call finds it through `self` only.
        bridge.Post([self] {
            LanceConsole* runner = *self;
            if (runner == nullptr || !runner->onTerminate_) {
                return;
            }
            // A copy runs: the handler usually destroys the runner, and with
            // it the runner's own handler object.
            const TerminateHandler handler = runner->onTerminate_;
            handler(*runner);
        });
    });
}

void LanceConsole::Suspend() {
    std::lock_guard lock(holdMutex_);
    held_ = true;
}

void LanceConsole::Resume() {
    {
        std::lock_guard lock(holdMutex_);
        held_ = false;
    }
    holdChanged_.notify_all();
}

void LanceConsole::LeaveRunning() {
    leaving_ = true;
    if (wake_) {
        const char wake = 1;
        (void)!write(wake_->write.get(), &wake, 1);
    }
    holdChanged_.notify_all();
}

bool LanceConsole::Suspended() const {
    std::lock_guard lock(holdMutex_);
    return held_;
}

bool LanceConsole::Holding() const {
    std::lock_guard lock(holdMutex_);
    return held_ && !takingIn_;
}

void LanceConsole::WaitWhileHeld(bool thenTakeIn) {
    std::unique_lock lock(holdMutex_);
    // Polled as well, so that a Stop without a Resume still frees the runner.
    while (held_ && job_.state.load() != kStateStopped && !leaving_) {
        holdChanged_.wait_for(lock, kHoldPoll);
    }
    takingIn_ = thenTakeIn;
}

void LanceConsole::TakenIn() {
    std::lock_guard lock(holdMutex_);
    takingIn_ = false;
}

void LanceConsole::Execute() {
    int32_t state = job_.state.load();
    do {
        if (state == kStateStopped) {
            return;
        }
    } while (!job_.state.compare_exchange_weak(state, kStateRunning));
    job_.outputBuffer.assign(static_cast<size_t>(job_.outputCapacity), '\0');
    progress_.phaseLog.clear();
    RunTool();
    if (job_.keepLog) {
        if (settings_.logFolder.empty()) {
            WriteJobLog(job_);
        } else {
            WriteJobLog(job_, settings_.logFolder, std::time(nullptr));
        }
    }
    job_.state = kStateFinished;
}

void LanceConsole::RunTool() {
    if (settings_.directMode) {
        RunDirect();
    } else {
        RunCaptured();
    }
}

void LanceConsole::RunCaptured() {
    progress_ = RunnerProgress{};
    CopyOutputToView();
    progress_.startTime = static_cast<int64_t>(std::time(nullptr));
    job_.archiveEntries.clear();

    std::optional<UniqueFd> output = LaunchRedirected(job_.commandLine, settings_.relayPath, job_,
                                                      nullptr, settings_.scanFolder, Scopes());
    if (!output) {
        return;
    }
    // A Stop that came while the relay was starting found nothing to end.
    if (job_.state.load() == kStateStopped) {
        TerminateToolProcess(job_);
    }

    bool toolPlaced = false;
    for (;;) {
        WaitWhileHeld();
        pollfd watched[2] = {{output->get(), POLLIN, 0},
                             {wake_ ? wake_->read.get() : -1, POLLIN, 0}};
        const int ready = poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (leaving_ || ready < 0 || watched[1].revents != 0) {
            break;
        }
        if (watched[0].revents == 0) {
            continue;
        }
        char* at = job_.outputBuffer.data() + job_.outputLength;
        const ssize_t got = read(output->get(), at, kReadChunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        // Read while a pause began: it waits here, not yet taken in.
        WaitWhileHeld(true);
        TakeInRead(job_, static_cast<size_t>(got));
        const std::string_view captured(job_.outputBuffer.data(),
                                        static_cast<size_t>(job_.outputLength));
        // Every complete line the read brought: one line per read would leave
        // a progress line that came with the relay's first line unshown until
        // the tool writes again, which may be minutes later or never.
        const DisplayChanges changes =
            ProcessAllOutput(job_, progress_, captured, static_cast<int64_t>(std::time(nullptr)),
                             settings_.scanFolder);
        // The relay's first line names the tool: its priority can now be placed.
        if (!toolPlaced && job_.toolPid.load() > 0) {
            toolPlaced = true;
            AttachJobScope(job_);
        }
        if (!changes.Empty()) {
            Push(changes);
        }
        TakenIn();
    }
    if (leaving_) {
        return;  // the relay carries on alone; closing our end tells it so
    }
    // Whatever is still unparsed once the output ends is handled too.
    const DisplayChanges rest = ProcessAllOutput(
        job_, progress_,
        std::string_view(job_.outputBuffer.data(), static_cast<size_t>(job_.outputLength)),
        static_cast<int64_t>(std::time(nullptr)), settings_.scanFolder);
    if (!rest.Empty()) {
        Push(rest);
    }
    CopyOutputToView();
    output->Reset();
    if (const auto status = WaitForExit(job_.processInfo.pidFd.load())) {
        job_.processInfo.exitStatus = ExitCodeOf(*status);
    }
}

void LanceConsole::RunDirect() {
    const RelaySplit split = SplitRelayLine(job_.commandLine);
    auto cannotRun = [this] { bridge_.Synchronize([] { ShowNotice(kCompressorCannotRun); }); };
    const std::optional<TerminalCommand> terminal = settings_.findTerminal();
    PrivateFolder folder;
    if (!terminal || folder.path().empty()) {
        cannotRun();
        return;
    }
    // The relay runs inside the window: it splits the marked paths exactly as
    // in capture mode, applies the priority, and reports the tool's pid and
    // exit code to a file, since the window's own exit code says nothing.
    const std::string reportPath = folder.path() + "/report";
    std::vector<std::string> argv{terminal->program};
    argv.insert(argv.end(), terminal->prefix.begin(), terminal->prefix.end());
    const int relayClass = job_.scope.Plan(Scopes(), split.priorityClass);
    argv.insert(argv.end(), {settings_.relayPath, "--report", reportPath,
                             std::to_string(relayClass), split.toolPart});
    SpawnOptions options;
    options.newSession = true;
    options.workingFolder = settings_.scanFolder;
    std::optional<SpawnedProcess> launched = SpawnProcess(argv, options, nullptr);
    if (!launched) {
        cannotRun();
        return;
    }
    job_.toolPid = launched->pid;
    PublishLaunched(job_, *launched, false);
    if (job_.state.load() == kStateStopped) {
        TerminateToolProcess(job_);
    }

    const int windowFd = job_.processInfo.pidFd.load();
    bool relaySeen = false;
    auto watchReport = [&] {
        if (relaySeen) {
            return;
        }
        const RelayReport report = ReadRelayReport(reportPath);
        if (report.relayPid <= 0 || report.toolPid <= 0) {
            return;
        }
        relaySeen = true;
        UniqueFd relay = OpenProcess(report.relayPid);
        if (relay.valid()) {
            job_.processInfo.relayPidFd = relay.Release();
            job_.processInfo.relayId = report.relayPid;
            job_.toolPid = report.toolPid;
            AttachJobScope(job_);
        }
    };
    WaitUntilEnded(windowFd, watchReport, leaving_);
    if (leaving_) {
        return;
    }
    const std::optional<ExitStatus> window = WaitForExit(windowFd);
    // A terminal that hands its command to a server of its own returns at
    // once while the relay starts elsewhere: give it a moment to appear.
    const bool windowSucceeded = window && ExitCodeOf(*window) == 0;
    for (int waited = 0; windowSucceeded && !relaySeen && waited < kDetachedStartMs &&
                         job_.state.load() != kStateStopped && !leaving_;
         waited += kDirectPollMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kDirectPollMs));
        watchReport();
    }
    // The relay may outlive the window that started it.
    const int relayFd = job_.processInfo.relayPidFd.load();
    if (relayFd >= 0 && relayFd != windowFd && !ReadRelayReport(reportPath).exitCode) {
        WaitUntilEnded(
            relayFd, [] {}, leaving_);
    }

    const RelayReport report = ReadRelayReport(reportPath);
    const bool stopped = job_.state.load() == kStateStopped;
    int code;
    if (report.exitCode && !(stopped && *report.exitCode != 0)) {
        code = *report.exitCode;
    } else if (stopped) {
        code = kExitStoppedByUser;
    } else if (window && ExitCodeOf(*window) != 0) {
        code = ExitCodeOf(*window);
    } else {
        // The window closed without the relay saying how the tool ended:
        // never count that as a success.
        code = 1;
    }
    job_.processInfo.exitStatus = code;
}

CpuWeightScopes* LanceConsole::Scopes() const {
    return settings_.scopes ? settings_.scopes() : UserManagerScopes();
}

void LanceConsole::CopyOutputToView() {
    if (job_.outputView == nullptr) {
        return;
    }
    bridge_.Synchronize([this] {
        const size_t held =
            std::min(job_.outputBuffer.size(), static_cast<size_t>(std::max(job_.outputLength, 0)));
        std::string_view text(job_.outputBuffer.data(), held);
        job_.outputView->SetText(std::string(text.substr(0, text.find('\0'))));
    });
}

void LanceConsole::Push(const DisplayChanges& changes) {
    bridge_.Synchronize([this, &changes] {
        if (changes.gaugePercent && job_.gauge != nullptr) {
            job_.gauge->SetProgress(*changes.gaugePercent);
        }
        if (changes.pieAngles && job_.ratioPie != nullptr) {
            job_.ratioPie->SetAngles(changes.pieAngles->start, changes.pieAngles->end);
        }
        if (changes.ratioText && job_.ratioLabel != nullptr) {
            job_.ratioLabel->SetText(*changes.ratioText);
        }
        if (changes.sizeText && job_.sizeLabel != nullptr) {
            job_.sizeLabel->SetText(*changes.sizeText);
        }
        if (changes.remainingText && job_.remainingLabel != nullptr) {
            job_.remainingLabel->SetText(*changes.remainingText);
        }
        if (changes.scanViewLine && job_.skeldaView != nullptr) {
            job_.skeldaView->SetText(AppendLine(job_.skeldaView->Text(), *changes.scanViewLine));
        }
        if (changes.scanCaption && job_.skeldaWindow != nullptr) {
            job_.skeldaWindow->SetCaption(*changes.scanCaption);
            job_.skeldaWindow->Show();
        }
        if (changes.phaseText && job_.phaseLabel != nullptr) {
            job_.phaseLabel->SetText(*changes.phaseText);
        }
        if (changes.statusText && job_.statusLabel != nullptr) {
            job_.statusLabel->SetText(*changes.statusText);
        }
    });
}

void TakeInRead(tache& job, std::size_t bytesRead) {
    const auto length = static_cast<size_t>(job.outputLength);
    job.outputBuffer[length + bytesRead] = '\0';
    if (job.outputLength + kOutputMargin >= job.outputCapacity) {
        job.outputCapacity += kOutputStep;
        job.outputBuffer.resize(static_cast<size_t>(job.outputCapacity), '\0');
    }
    job.outputLength += static_cast<int32_t>(bytesRead);
}

std::optional<UniqueFd> LaunchRedirected(std::string_view commandLine, const std::string& relayPath,
                                         tache& job, std::string* error,
                                         const std::string& workingFolder,
                                         CpuWeightScopes* scopes) {
    std::optional<PipeEnds> pipe = MakePipe();
    if (!pipe) {
        if (error != nullptr) {
            *error = "cannot make a pipe";
        }
        return std::nullopt;
    }
    const RelaySplit split = SplitRelayLine(commandLine);
    const int relayClass = job.scope.Plan(scopes, split.priorityClass);
    const std::vector<std::string> argv{relayPath, std::to_string(relayClass), split.toolPart};
    SpawnOptions options;
    options.outputFd = pipe->write.get();
    options.newSession = true;
    options.workingFolder = workingFolder;
    options.blockedSignals = {SIGTERM, SIGINT, SIGHUP};
    std::optional<SpawnedProcess> relay = SpawnProcess(argv, options, error);
    // Only the relay and its tool may hold the write end, or the end of
    // their output would never be seen.
    pipe->write.Reset();
    if (!relay) {
        return std::nullopt;
    }
    PublishLaunched(job, *relay, true);
    return std::move(pipe->read);
}

bool TogglePause(tache& job) {
    int32_t running = kStateRunning;
    if (job.state.compare_exchange_strong(running, kStatePaused)) {
        SetProcessThreadsSuspended(job, false);
        return true;
    }
    int32_t paused = kStatePaused;
    if (job.state.compare_exchange_strong(paused, kStateRunning)) {
        SetProcessThreadsSuspended(job, true);
        return true;
    }
    return false;
}

void StopJob(tache& job) {
    // Marked first: a runner that has not launched yet sees it and either
    // never starts the relay or ends it at once.
    job.state = kStateStopped;
    TerminateToolProcess(job);
}

namespace {

void SetNiceOfTool(const tache& job, int priorityClass) {
    SetNiceOfChildOf(job.toolPid.load(), job.processInfo.relayId.load(),
                     job.processInfo.relayPidFd.load(), NiceOfPriorityClass(priorityClass));
}

}  // namespace

void AttachJobScope(tache& job) {
    if (const std::optional<int> niceClass =
            job.scope.Attach(job.processInfo.relayId.load(), job.toolPid.load())) {
        SetNiceOfTool(job, *niceClass);
    }
}

void SetJobPriority(tache* job, int position) {
    if (job == nullptr) {
        return;
    }
    const int priorityClass = PriorityClassOf(position);
    if (!job->scope.Change(priorityClass)) {
        SetNiceOfTool(*job, priorityClass);
    }
}

bool SetProcessThreadsSuspended(const tache& job, bool resume) {
    const pid_t relay = job.processInfo.relayId.load();
    return SignalChildOf(job.toolPid.load(), relay, job.processInfo.relayPidFd.load(),
                         resume ? SIGCONT : SIGSTOP);
}

bool TerminateToolProcess(const tache& job) {
    // Through the relay when it is known (it ends the tool and exits 16),
    // else to the process we launched.
    if (job.processInfo.relayId.load() > 0 &&
        SignalProcess(job.processInfo.relayPidFd.load(), SIGTERM)) {
        return true;
    }
    return job.processInfo.processId.load() > 0 &&
           SignalProcess(job.processInfo.pidFd.load(), SIGTERM);
}

}  // namespace ostrel
