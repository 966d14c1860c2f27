// The job record: one conversion of one file by one outside tool.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display_targets.h"
#include "engine/files_in_use.h"
#include "engine/formats.h"
#include "engine/job_scope.h"
#include "platform/file_info.h"

namespace ostrel {

// The process the runner launched (the relay, or the terminal window in
// direct mode) and the relay the tool runs under. The runner publishes each
// pidfd before its id; the UI thread signals through them at any time, so
// they stay open until the job record goes (a pidfd of a reaped process only
// fails, it never reaches another one).
struct ProcessInfo {
    ProcessInfo() = default;
    ~ProcessInfo();
    ProcessInfo(const ProcessInfo&) = delete;
    ProcessInfo& operator=(const ProcessInfo&) = delete;

    std::atomic<pid_t> processId{-1};
    std::atomic<int> pidFd{-1};
    std::atomic<pid_t> relayId{-1};
    std::atomic<int> relayPidFd{-1};  // our own pidfd of the relay (may be pidFd)
    // The launched process's exit code once reaped (128 + signal for one
    // killed by a signal; 16 for a job the user stopped); -1 when unknown.
    std::atomic<int> exitStatus{-1};
};

// The values a worker and the UI thread share are atomics; everything else is
// written by one side at a time (the starter before the runner begins, the
// runner while it runs, the end handling after it has ended).
class tache {
  public:
    tache(std::string input, std::string output, int direction);
    tache(const tache&) = delete;
    tache& operator=(const tache&) = delete;

    std::string inputPath;
    std::string outputPath;
    int32_t direction;
    std::atomic<int32_t> state{kStateCreated};
    std::atomic<int32_t> percent{0};
    std::atomic<int32_t> ratio{100};
    std::atomic<int32_t> toolPid{-1};
    std::string commandLine;
    int64_t startTime = 0;
    ProcessInfo processInfo;
    GaugeTarget* gauge = nullptr;
    TextTarget* outputView = nullptr;
    TextTarget* remainingLabel = nullptr;
    std::vector<char> outputBuffer;
    PieTarget* ratioPie = nullptr;
    PieTarget* ratioPieBack = nullptr;
    TextTarget* ratioLabel = nullptr;
    TextTarget* sizeLabel = nullptr;
    int32_t formatCode = -1;
    int32_t archiveMode = -1;
    TextTarget* phaseLabel = nullptr;
    TextTarget* ratioCaption = nullptr;
    TextTarget* statusLabel = nullptr;
    WindowTarget* skeldaWindow = nullptr;
    TextTarget* skeldaView = nullptr;
    int32_t inputSizeMiB = 0;
    bool keepLog = false;
    std::vector<std::string> archiveEntries;
    // Skelda's scan report, once its scan has ended (written by the runner,
    // read after its end): it lists the sectors a lossy compression left as
    // zeros, which the check of the output needs.
    std::string scanReport;
    int32_t outputCapacity = 4096;
    int32_t jobNumber;
    int32_t outputLength = 0;
    // The job's input and output in the registry of files in use, from its
    // runner's start until the record goes (after its end has been handled).
    FilesInUse::Registration filesInUse;
    // Where the tool's priority is set while it runs: its scope or its nice value.
    JobScope scope;
    // The file at the output path when the runner started: our tools write a
    // new file and rename it over the old one only on success, so a stopped or
    // failed job leaves an older file untouched, and it is not the job's to
    // delete as incomplete.
    FileStamp outputBefore;
};

// Draws a job number, 0..32767, from the runtime's generator (seeded with the
// clock at start-up).
int32_t DrawJobNumber();

}  // namespace ostrel
