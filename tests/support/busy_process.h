// A child process that keeps one processor busy until it is stopped.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <optional>
#include <string>

#include "platform/process.h"

namespace ostrel::test {

class BusyProcess {
  public:
    BusyProcess() {
        const std::string argv[] = {"/bin/sh", "-c", "while :; do :; done"};
        std::string error;
        process_ = SpawnProcess(argv, {}, &error);
        EXPECT_TRUE(process_) << error;
    }
    ~BusyProcess() { Stop(); }
    BusyProcess(const BusyProcess&) = delete;
    BusyProcess& operator=(const BusyProcess&) = delete;

    pid_t Pid() const { return process_ ? process_->pid : -1; }
    // Kills and reaps it: its id no longer names a process.
    void Stop() {
        if (process_ && process_->pidFd.valid()) {
            SignalProcess(process_->pidFd.get(), SIGKILL);
            WaitForExit(process_->pidFd.get());
            process_->pidFd.Reset();
        }
    }

  private:
    std::optional<SpawnedProcess> process_;
};

}  // namespace ostrel::test
