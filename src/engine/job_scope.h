// Where a running job's priority lives. With the user's systemd manager the
// relay and its tool share a scope of their own whose CPU weight is the
// priority, so it can go back up; otherwise the tool's nice value, which
// without privilege can only go down.
//
//   int relayClass = job.scope.Plan(UserManagerScopes(), wantedClass);
//   ... the relay starts its tool at relayClass, the tool's pid arrives ...
//   if (auto niceClass = job.scope.Attach(relay, tool)) apply nice of *niceClass;
//   ... the user picks another priority (UI thread) ...
//   if (!job.scope.Change(priorityClass)) apply nice of priorityClass;
//
// A change that comes before the scope exists is kept and the scope starts at
// it. Plan runs before Attach, both on the runner thread; Change may run on
// any thread at any time.
#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>

namespace ostrel {

class CpuWeightScopes;

class JobScope {
  public:
    // Chooses the way at the job's launch and returns the priority class the
    // relay starts the tool at: normal when a scope will carry the priority
    // (a lowered nice could not come back), else `wantedClass` itself.
    int Plan(CpuWeightScopes* scopes, int wantedClass);

    // The relay and the tool are known: starts their scope at the latest
    // wanted class. Returns the class to apply as a nice value when a planned
    // scope could not start; nothing when the scope carries it, or when no
    // scope was planned (the relay applied the class), or on a second call.
    std::optional<int> Attach(pid_t relay, pid_t tool);

    // The user's choice: true when the scope takes it (now, or when it
    // starts); false when the caller must set the nice value.
    bool Change(int priorityClass);

    // The scope's unit name; empty while there is none.
    std::string Unit() const;

  private:
    enum class Way { kNice, kPlanned, kScope };

    mutable std::mutex mutex_;
    CpuWeightScopes* scopes_ = nullptr;
    Way way_ = Way::kNice;
    int wantedClass_ = 32;
    std::string unit_;
};

}  // namespace ostrel
