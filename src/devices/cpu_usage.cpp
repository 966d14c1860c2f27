#include "devices/cpu_usage.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ostrel {

namespace {

// The whole of a small /proc file; nothing when it cannot be opened.
std::optional<std::string> ReadSmallFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits off the next space-separated number; false at the end or on garbage.
bool NextNumber(std::string_view& text, uint64_t& value) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(start);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

std::optional<MachineTimes> ParseMachineTimes(std::string_view procStat) {
    std::string_view line = procStat.substr(0, procStat.find('\n'));
    if (!line.starts_with("cpu ")) {
        return std::nullopt;
    }
    line.remove_prefix(4);
    // user nice system idle iowait irq softirq steal [guest guest_nice]
    std::array<uint64_t, 8> fields{};
    int count = 0;
    for (uint64_t& field : fields) {
        if (!NextNumber(line, field)) {
            break;
        }
        ++count;
    }
    if (count < 4) {
        return std::nullopt;
    }
    MachineTimes times;
    times.idle = fields[3] + fields[4];
    for (const uint64_t field : fields) {
        times.total += field;
    }
    return times;
}

std::optional<uint64_t> ParseProcessTicks(std::string_view procPidStat) {
    // The command name is in parentheses and may hold anything, spaces and
    // parentheses included: the fields start after the last ')'.
    const auto close = procPidStat.rfind(')');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view fields = procPidStat.substr(close + 1);
    // Field 3 (the state) is a letter; utime and stime are fields 14 and 15.
    const auto state = fields.find_first_not_of(' ');
    if (state == std::string_view::npos) {
        return std::nullopt;
    }
    fields.remove_prefix(state + 1);
    // ppid .. cmajflt (fields 4 to 13) are skipped; tpgid may be -1.
    for (int field = 4; field < 14; ++field) {
        const auto start = fields.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            return std::nullopt;
        }
        fields.remove_prefix(start);
        fields.remove_prefix(std::min(fields.size(), fields.find(' ')));
    }
    uint64_t user = 0;
    uint64_t system = 0;
    if (!NextNumber(fields, user) || !NextNumber(fields, system)) {
        return std::nullopt;
    }
    return user + system;
}

CCpuUsage::CCpuUsage(CpuSources sources) : sources_(std::move(sources)) {
    if (sources_.ticksPerSecond <= 0) {
        const long ticks = ::sysconf(_SC_CLK_TCK);
        sources_.ticksPerSecond = ticks > 0 ? ticks : 100;
    }
}

int64_t CCpuUsage::Now() const {
    if (sources_.nowNanoseconds) {
        return sources_.nowNanoseconds();
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::optional<MachineTimes> CCpuUsage::ReadMachineTimes() const {
    const std::optional<std::string> text = ReadSmallFile(sources_.procRoot + "/stat");
    if (!text) {
        return std::nullopt;
    }
    return ParseMachineTimes(*text);
}

std::optional<uint64_t> CCpuUsage::ReadProcessTicks(pid_t pid) const {
    if (pid == 0) {
        const std::optional<MachineTimes> times = ReadMachineTimes();
        if (!times) {
            return std::nullopt;
        }
        return times->idle;
    }
    if (pid < 0) {
        return std::nullopt;
    }
    const std::optional<std::string> text =
        ReadSmallFile(sources_.procRoot + "/" + std::to_string(pid) + "/stat");
    if (!text) {
        return std::nullopt;
    }
    return ParseProcessTicks(*text);
}

int CCpuUsage::TotalCpuLoad() {
    const std::optional<MachineTimes> times = ReadMachineTimes();
    if (!times) {
        firstSample_ = true;
        return 0;
    }
    const auto idle = static_cast<int64_t>(times->idle);
    const auto total = static_cast<int64_t>(times->total);
    if (firstSample_ || total <= previousTime_) {
        // Also when no tick passed since the previous reading: nothing to
        // compare yet, keep the older reading.
        if (firstSample_) {
            previousValue_ = idle;
            previousTime_ = total;
            firstSample_ = false;
        }
        return 0;
    }
    const double idleShare =
        static_cast<double>(idle - previousValue_) / static_cast<double>(total - previousTime_);
    previousValue_ = idle;
    previousTime_ = total;
    const int load = static_cast<int>((1.0 - idleShare) * 100.0 + 0.5);
    return load >= 0 ? load : 0;
}

int CCpuUsage::ProcessCpuLoad(pid_t pid) {
    const std::optional<uint64_t> ticks = ReadProcessTicks(pid);
    const int64_t now = Now();
    if (!ticks) {
        // Gone or not started yet: its next reading starts afresh.
        firstSample_ = true;
        return 0;
    }
    const auto value = static_cast<int64_t>(*ticks);
    if (firstSample_ || pid != previousPid_ || now <= previousTime_) {
        previousValue_ = value;
        previousTime_ = now;
        previousPid_ = pid;
        firstSample_ = false;
        return 0;
    }
    const double busySeconds =
        static_cast<double>(value - previousValue_) / static_cast<double>(sources_.ticksPerSecond);
    const double elapsedSeconds = static_cast<double>(now - previousTime_) / 1e9;
    previousValue_ = value;
    previousTime_ = now;
    const int load = static_cast<int>(std::trunc(busySeconds / elapsedSeconds * 100.0));
    return load >= 0 ? load : 0;
}

int ProcessorCount() {
    const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(count) : 1;
}

}  // namespace ostrel
