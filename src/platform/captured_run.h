// Running a console program and keeping what it prints: its standard output
// and error go to one pipe, read until the program ends. No shell is involved.
//
//   const std::string argv[] = {tool, path};
//   CaptureResult run = RunAndCapture(argv, 4096);
//   if (run.started) { use(run.output); } else { report(run.error); }
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace ostrel {

// How RunAndCapture lets its caller watch and stop the run.
struct CaptureWatch {
    std::chrono::milliseconds interval{200};
    // Called about every `interval` while the program runs.
    std::function<void(pid_t)> tick;
    // When set, the program is killed and RunAndCapture returns; a write to
    // `wakeFd` (an eventfd, or -1) makes it look at once.
    const std::atomic<bool>* cancel = nullptr;
    int wakeFd = -1;
};

struct CaptureResult {
    bool started = false;
    std::string output;  // standard output and error, at most the capacity
    std::string error;   // why it did not start
};

// Runs argv (no shell) with its standard output and error on one pipe, keeps
// the first `capacity` bytes of what it prints and waits for its end.
CaptureResult RunAndCapture(std::span<const std::string> argv, std::size_t capacity,
                            const CaptureWatch& watch = {});

}  // namespace ostrel
