// Job priority through the user's systemd manager. Without privilege the
// kernel lets a nice value only go up, so a job started at idle could never
// run at normal again. Instead, each job's relay and tool go into a transient
// scope unit of their own, and the job's priority is that scope's CPUWeight,
// which can be changed both ways at any time:
//
//   CpuWeightScopes scopes(QDBusConnection::sessionBus());
//   if (scopes.Available()) {
//       scopes.StartScope("app-ostrel-12-job345.scope", {relay, tool}, kCpuWeightIdle);
//       scopes.SetWeight("app-ostrel-12-job345.scope", kCpuWeightHigh);
//   }
//
// Every call is a blocking D-Bus call with a short timeout and returns false
// (with the reason in `error`) on any failure; the caller then falls back to
// nice values. Calls may come from any thread (a QCoreApplication must exist).
#pragma once

#include <sys/types.h>

#include <QDBusConnection>
#include <cstdint>
#include <span>
#include <string>

namespace ostrel {

inline constexpr uint64_t kCpuWeightIdle = 1;
inline constexpr uint64_t kCpuWeightNormal = 100;
inline constexpr uint64_t kCpuWeightHigh = 1000;

// Priority class 64 (idle), 32 (normal), 128 (high) to its CPU weight;
// anything else counts as normal.
uint64_t CpuWeightOfPriorityClass(int priorityClass);

class CpuWeightScopes {
  public:
    // `bus` is the user's bus (the session bus under a systemd user manager).
    explicit CpuWeightScopes(QDBusConnection bus);

    // A systemd manager answers on the bus.
    bool Available() const;

    // Starts the scope `unit` (a name ending in ".scope") holding `pids`,
    // with the given CPU weight; true once the scope is active, that is,
    // once the manager has moved the processes into it.
    bool StartScope(const std::string& unit, std::span<const pid_t> pids, uint64_t weight,
                    std::string* error = nullptr) const;

    // Changes the running scope's CPU weight.
    bool SetWeight(const std::string& unit, uint64_t weight, std::string* error = nullptr) const;

  private:
    QDBusConnection bus_;
};

// The scopes of the user's manager on the session bus, made on first use;
// null when there is no session bus or no manager on it.
CpuWeightScopes* UserManagerScopes();

// A unit name for the scope of the job whose relay is `relay`, unique among
// this program's jobs.
std::string JobScopeName(pid_t relay);

}  // namespace ostrel
