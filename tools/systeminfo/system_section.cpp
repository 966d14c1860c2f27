// Host, operating system, kernel, processor and memory.
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "report.h"
#include "size_text.h"
#include "text_files.h"

namespace ostrel::systeminfo {

namespace {

constexpr const char* kUnknown = "unknown";

std::string OrUnknown(const std::string& value) {
    return value.empty() ? kUnknown : value;
}

std::map<std::string, std::string> OsRelease() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto text = ReadTextFile(path)) {
            return ParseAssignments(*text);
        }
    }
    return {};
}

std::string Value(const std::map<std::string, std::string>& values, const char* key) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string();
}

// /proc/meminfo counts in kB (kibibytes).
std::string MemoryValue(const std::map<std::string, std::string>& meminfo, const char* key) {
    const std::string text = Value(meminfo, key);
    if (text.empty()) {
        return kUnknown;
    }
    return SizeText(std::strtoull(text.c_str(), nullptr, 10) * 1024);
}

}  // namespace

void AddSystem(ReportLines& lines) {
    struct utsname names {};
    const bool haveNames = ::uname(&names) == 0;
    lines.emplace_back("Host Name", OrUnknown(haveNames ? names.nodename : ""));
    const auto release = OsRelease();
    std::string osName = Value(release, "PRETTY_NAME");
    if (osName.empty()) {
        osName = Value(release, "NAME");
    }
    lines.emplace_back("OS Name", OrUnknown(osName));
    std::string osVersion = Value(release, "VERSION");
    if (osVersion.empty()) {
        osVersion = Value(release, "VERSION_ID");
    }
    lines.emplace_back("OS Version", OrUnknown(osVersion));
    lines.emplace_back("Kernel",
                       haveNames ? std::string(names.sysname) + " " + names.release : kUnknown);
    lines.emplace_back("Kernel Build", OrUnknown(haveNames ? names.version : ""));
    lines.emplace_back("Architecture", OrUnknown(haveNames ? names.machine : ""));
}

void AddProcessor(ReportLines& lines) {
    const auto cpuinfo = ParseColonFields(ReadTextFile("/proc/cpuinfo").value_or(""));
    std::string model;
    // x86 names the model; ARM boards name the hardware or the processor.
    for (const char* key : {"model name", "Model", "Hardware", "Processor", "cpu model", "cpu"}) {
        model = Value(cpuinfo, key);
        if (!model.empty()) {
            break;
        }
    }
    lines.emplace_back("Processor", OrUnknown(model));
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    lines.emplace_back("Processor Count", online > 0 ? std::to_string(online) : kUnknown);
}

void AddMemory(ReportLines& lines) {
    const auto meminfo = ParseColonFields(ReadTextFile("/proc/meminfo").value_or(""));
    lines.emplace_back("Total Physical Memory", MemoryValue(meminfo, "MemTotal"));
    lines.emplace_back(
        "Available Physical Memory",
        MemoryValue(meminfo, meminfo.contains("MemAvailable") ? "MemAvailable" : "MemFree"));
    lines.emplace_back("Swap Total", MemoryValue(meminfo, "SwapTotal"));
    lines.emplace_back("Swap Free", MemoryValue(meminfo, "SwapFree"));
}

}  // namespace ostrel::systeminfo
