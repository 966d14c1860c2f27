// Processor load of the machine and of single processes, sampled from /proc
// for the CPU meter.
//
//   CCpuUsage total, tool;
//   total.TotalCpuLoad();           // first sample: 0
//   tool.ProcessCpuLoad(pid);       // first sample: 0
//   ... one second later ...
//   int machine = total.TotalCpuLoad();      // busy share of all processors, 0..100
//   int one = tool.ProcessCpuLoad(pid) / ProcessorCount();
//
// Each sampler keeps the previous reading and answers the load over the time
// since then, so the first answer of a sampler is always 0. The machine's
// load is rounded; a process's load is truncated and counts against one
// processor (a tool keeping two processors busy reads 200). Process id 0
// stands for the machine's idle time, read the same way (a fully idle
// machine of four processors reads 400). A process that does not exist, or
// that has not started yet (id -1), reads 0; so does a sampler whose process
// changed since its last reading, because the two readings do not compare.
// Nothing here throws or reports errors: what cannot be read counts as 0.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// Processor time counters of the whole machine, in clock ticks summed over
// every processor (the first line of /proc/stat).
struct MachineTimes {
    uint64_t idle = 0;   // idle + waiting for input/output
    uint64_t total = 0;  // every state except the guest times (already in user)
};

// The "cpu" line of a /proc/stat text; nothing when it is missing or short.
std::optional<MachineTimes> ParseMachineTimes(std::string_view procStat);

// User + system time (clock ticks, all threads) from a /proc/PID/stat line;
// nothing when the line is malformed.
std::optional<uint64_t> ParseProcessTicks(std::string_view procPidStat);

// Where the samplers read: the /proc folder and a monotonic clock in
// nanoseconds. Tests give their own.
struct CpuSources {
    std::string procRoot = "/proc";
    std::function<int64_t()> nowNanoseconds;  // empty: the steady clock
    int64_t ticksPerSecond = 0;               // 0: sysconf(_SC_CLK_TCK)
};

class CCpuUsage {
  public:
    explicit CCpuUsage(CpuSources sources = {});
    virtual ~CCpuUsage() = default;

    // Busy share of all processors since the previous call, 0..100.
    int TotalCpuLoad();
    // Load of `pid` since the previous call, in percent of one processor;
    // pid 0 is the machine's idle time.
    int ProcessCpuLoad(pid_t pid);

  private:
    std::optional<uint64_t> ReadProcessTicks(pid_t pid) const;
    std::optional<MachineTimes> ReadMachineTimes() const;
    int64_t Now() const;

    CpuSources sources_;
    bool firstSample_ = true;
    int64_t previousValue_ = 0;
    int64_t previousTime_ = 0;
    pid_t previousPid_ = -1;
};

// The processors the load is shared by (at least 1).
int ProcessorCount();

}  // namespace ostrel
