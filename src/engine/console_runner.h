// The console runner (LanceConsole): the worker thread of one job. It starts
// the job's command line through the relay with the output captured (or, in
// direct mode, in a terminal window), reads the output 80 bytes at a time, has
// every complete line parsed after each read, pushes the display changes to
// the UI thread and marks the job finished. Beside it, the operations the
// pages use on a running job's tool: pause and resume, stop, and priority.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/progress_apply.h"
#include "engine/tache.h"
#include "platform/cpu_weight_scopes.h"
#include "platform/process.h"

namespace ostrel {

class UiBridge;

// Shown when direct mode cannot open a terminal window.
inline constexpr char kCompressorCannotRun[] = "Compressor can't be exectuted";

inline constexpr std::size_t kReadChunk = 80;  // bytes asked for per read
inline constexpr int32_t kOutputStep = 4096;   // capture buffer growth
inline constexpr int32_t kOutputMargin = 160;  // room kept beyond the text

struct RunnerSettings {
    // Run the tool in a terminal window, capturing nothing.
    bool directMode = false;
    // The relay; empty: "sluv" in the program's folder.
    std::string relayPath;
    // Where the job log goes; empty: the program's data folder.
    std::string logFolder;
    // The tools' current folder, where Skelda writes its scan report.
    std::string scanFolder = ".";
    // Finds the terminal for direct mode; empty: FindTerminalEmulator.
    std::function<std::optional<TerminalCommand>()> findTerminal;
    // Where the job's files are registered as in use while it runs; null:
    // the program-wide RunningJobFiles.
    FilesInUse* filesInUse = nullptr;
    // The user's systemd manager that carries the job's priority as a CPU
    // weight; empty: UserManagerScopes. A null result means nice values.
    std::function<CpuWeightScopes*()> scopes;
};

class LanceConsole {
  public:
    using TerminateHandler = std::function<void(LanceConsole&)>;

    // Created idle ("suspended"); nothing runs before Start. `job` must outlive
    // the runner; `bridge` lives in the UI thread.
    LanceConsole(tache& job, UiBridge& bridge, RunnerSettings settings = {});
    // The owner destroys the runner from its OnTerminate handler (or later).
    // Destroying one that still runs stops its job and waits for the end.
    ~LanceConsole();
    LanceConsole(const LanceConsole&) = delete;
    LanceConsole& operator=(const LanceConsole&) = delete;

    // Runs in the UI thread once Execute has returned. Set before Start.
    void SetOnTerminate(TerminateHandler handler);

    // Registers the job's files as in use (see RunnerSettings) and begins
    // Execute in the runner's own thread; a second call does nothing.
    void Start();

    // Holds the runner between reads: while held it consumes no output and
    // changes no display. A stopped job is never held.
    void Suspend();
    void Resume();
    bool Suspended() const;
    // Suspended, and no display change is under way any more (one that had
    // begun when Suspend came has landed): until Resume nothing more is
    // taken in or shown.
    bool Holding() const;

    tache& Job() const { return job_; }

    // The program is closing without stopping its work: the runner stops
    // reading and lets go of the relay, which goes on draining the tool's
    // output so that the tool finishes. Destroying the runner afterwards
    // neither stops the job nor waits for it.
    void LeaveRunning();

  private:
    void Execute();
    void RunTool();
    void RunCaptured();
    void RunDirect();
    // Waits while the runner is held; with `thenTakeIn`, what follows takes a
    // read in and shows it, until TakenIn.
    void WaitWhileHeld(bool thenTakeIn = false);
    void TakenIn();
    void Push(const DisplayChanges& changes);
    void CopyOutputToView();
    CpuWeightScopes* Scopes() const;

    tache& job_;
    UiBridge& bridge_;
    RunnerSettings settings_;
    RunnerProgress progress_;
    TerminateHandler onTerminate_;
    // Lets the queued end call see whether the runner still exists.
    std::shared_ptr<LanceConsole*> self_;
    std::atomic<bool> executeDone_{false};
    std::atomic<bool> leaving_{false};
    // Written once by LeaveRunning, to wake a runner waiting for output.
    std::optional<PipeEnds> wake_;

    mutable std::mutex holdMutex_;
    std::condition_variable holdChanged_;
    bool held_ = false;
    bool takingIn_ = false;

    std::thread thread_;
};

// One read taken into the capture: `bytesRead` new bytes stand at
// outputBuffer + outputLength. Stores the zero after them, grows the buffer by
// 4096 bytes once 160 bytes or less would stay free before this read, and
// counts the bytes.
void TakeInRead(tache& job, std::size_t bytesRead);

// Starts the relay with {relay, priority class, tool part} and the output
// into a pipe; fills the job's process info. Returns the pipe's read end, or
// nothing (with `error` set) when it cannot start.
// `workingFolder` becomes the relay's (and so the tool's) current folder;
// empty keeps ours. With `scopes` the job's priority is planned for a scope
// (see JobScope) and the relay starts the tool at normal priority.
std::optional<UniqueFd> LaunchRedirected(std::string_view commandLine, const std::string& relayPath,
                                         tache& job, std::string* error = nullptr,
                                         const std::string& workingFolder = {},
                                         CpuWeightScopes* scopes = nullptr);

// The relay and the tool of the job are known: puts them into the scope its
// launch planned, or gives the tool its nice value when that fails.
void AttachJobScope(tache& job);

// A Running job becomes Paused and its tool is stopped; a Paused one becomes
// Running and its tool continues. True when it acted; any other state does
// nothing.
bool TogglePause(tache& job);

// Ends the job's tool through the relay (which then exits 16) and marks the
// job Stopped. A job whose runner has not launched anything yet never will.
void StopJob(tache& job);

// Gives the job's running tool the priority of combo position `position`:
// its scope's CPU weight (either way), else its nice value, which without
// privilege can only go down. Nothing when there is no job.
void SetJobPriority(tache* job, int position);

// Stops (SIGSTOP) or continues (SIGCONT) the job's tool, only while it is
// still a child of the job's relay. True when the signal went out.
bool SetProcessThreadsSuspended(const tache& job, bool resume);

// Asks the job's relay (or, before one is known, the process the runner
// launched) to end, with SIGTERM. True when it went out.
bool TerminateToolProcess(const tache& job);

}  // namespace ostrel
