// A bus of the test's own and a small stand-in for systemd's manager on it,
// so that code talking to the user's manager is tested without touching any
// real bus.
//
//   PrivateBus bus;                          // its own dbus-daemon
//   StandInManager manager(bus.address());   // owns org.freedesktop.systemd1
//   CpuWeightScopes scopes(bus.Connect());
//   ... manager.Calls()                      // what reached the manager
#pragma once

#include <sys/types.h>

#include <QDBusConnection>
#include <QProcess>
#include <QThread>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace ostrel::test {

// A session-type bus served by a dbus-daemon started for the test, with no
// services to activate; stopped with the object.
class PrivateBus {
  public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not start.
    const std::string& address() const { return address_; }
    // A new connection of ours to the bus.
    QDBusConnection Connect() const;

  private:
    TempDir folder_;
    QProcess daemon_;
    std::string address_;
};

// What one call to the stand-in carried.
struct ManagerCall {
    std::string method;  // "StartTransientUnit" or "SetUnitProperties" (other
                         // calls, such as the state queries, are not kept)
    std::string unit;
    std::string mode;      // StartTransientUnit's job mode
    bool runtime = false;  // SetUnitProperties' runtime flag
    std::vector<uint32_t> pids;
    std::optional<uint64_t> cpuWeight;
};

class StandInManager {
  public:
    explicit StandInManager(const std::string& address);
    ~StandInManager();
    StandInManager(const StandInManager&) = delete;
    StandInManager& operator=(const StandInManager&) = delete;

    // Owns the manager's name and answers.
    bool Ready() const { return ready_; }
    std::vector<ManagerCall> Calls() const;
    // From now on StartTransientUnit answers with an error.
    void RefuseStarts();
    // From now on a scope is accepted but then fails, as when the manager
    // cannot move its processes.
    void FailScopesAfterStart();

    struct Shared {
        mutable std::mutex mutex;
        std::vector<ManagerCall> calls;
        std::vector<std::string> units;
        std::vector<std::string> failedUnits;
        bool refuseStarts = false;
        bool failAfterStart = false;
    };

  private:
    class Object;
    std::shared_ptr<Shared> shared_;
    QThread thread_;
    Object* object_ = nullptr;
    QString connectionName_;
    bool ready_ = false;
};

}  // namespace ostrel::test
