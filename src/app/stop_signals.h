// SIGTERM and SIGHUP (logout, shutdown, kill) close the program the way a
// user's close does: the handler only writes a byte to a pipe, and the UI
// thread, woken by a socket notifier, runs the given close.
#pragma once

#include <signal.h>

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

#include "platform/unique_fd.h"

namespace ostrel {

class StopSignals final : public QObject {
  public:
    // One watcher at a time; the previous handlers come back on destruction.
    explicit StopSignals(std::function<void()> close);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    void Drain();

    std::function<void()> close_;
    UniqueFd readEnd_;
    UniqueFd writeEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousTerm_ {};
    struct sigaction previousHangUp_ {};
};

}  // namespace ostrel
